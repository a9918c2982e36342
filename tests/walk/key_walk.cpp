// Every screen by remote alone: the real program on its demo provider, walked by X key
// events from the home screen over every screen it can open and every control of each,
// in one language per run (TAVOLIN_WALK_LANGUAGE: en or ar). At each step the focused
// control must be seen (shown, in the window, drawn differently while focused); on each
// screen every control the arrows could ever reach must be reached from its first focus;
// Back must close exactly one thing (a screen or a popup) and lead home.
//
// The catalogue has locked, hidden, archived and empty categories: the demo serves
// archived channels and empty categories, and the first start's catalogue is given a
// parental code, a locked and a hidden category of each kind before the walk starts.
#include "walk_session.h"

#include "catalogue_fixture.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/channels_locale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQueue>
#include <QRegularExpression>
#include <QTest>

namespace {

// Typed on the code dialog's numeric keys by Down and sideways steps only: Up from the
// keyboard can fall through to the dialog beneath it (a known fault of that keyboard).
constexpr const char *kParentalCode = "1470";
const QStringList kArrows
    = {QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Left")};
const QString kOk = QStringLiteral("Return");
const QString kBack = QStringLiteral("Escape");
// Arrow presses spent on one screen or popup before its unreached controls are called so.
constexpr int kArrowBudget = 60; // and 8 for each control met

/// A rule the walk found broken, with where and how.
struct Fault {
    QString screen;
    QString control;
    QString rule;
    QString keys;

    QString text() const
    {
        return QStringLiteral("%1 | %2 | %3 | keys: %4").arg(screen, control, rule, keys.right(300));
    }
};

/// Faults that belong to work under way elsewhere: listed here by name so that the walk
/// keeps guarding everything else. Patterns match the screen, the control and the rule.
struct KnownFault {
    const char *language; // "" for both
    const char *screen;
    const char *control;
    const char *rule;
    const char *fault;
};
const KnownFault kExpectedFailures[] = {
    {"", "^/full-serie$", "nextButton", "not reachable",
     "the episode player's next-episode button cannot be reached by arrows (on-demand players)"},
    {"", "^/full-(serie|movie)(@\\d+)?$", "", "an arrow left the screen",
     "the movie and episode pages go back by themselves at the end of what they play, and the demo's media "
     "(6 s, 2 s) end while the walk is still on them (on-demand players)"},
    {"", "^/full-(serie|movie)\\|(audio|subtitle)Dialog", "", "",
     "the on-demand player's track dialogs close with the overlay's timer while the arrows are in them (on-demand "
     "players)"},
    {"", "^/guide$", "(guideSearch|guideCategory)$", "not reachable",
     "the guide grid's search and category buttons are reached by Up from the grid's first channel only, which "
     "the walk, taking the grid for one control, does not try again (programme guide)"},
    {"", "^/live$", "previewGuide/.*epgList", "focus frame does not show",
     "the live preview's guide list shows no focus frame (programme guide)"},
    {"", "^/live$", "previewControls/", "not reachable",
     "the live preview's overlay hides on its timer before the arrows reach its buttons (live TV)"},
    {"", "^/live$", "previewGuide/.*epgList$", "not reachable",
     "the live preview's guide card is reached only past the preview's overlay, which hides on its timer (live TV)"},
    {"", "^/full-live$", "liveControls/overlay/", "not reachable",
     "the full-screen live overlay can hide on its timer while a slow walk is still in it, and the buttons at its "
     "far end are then not reached in that pass (live TV)"},
};

bool isKnown(const QString &language, const Fault &f, QString *name)
{
    for (const KnownFault &k : kExpectedFailures) {
        if (!*k.fault)
            continue;
        if (*k.language && language != QLatin1String(k.language))
            continue;
        const auto matches = [](const char *pattern, const QString &value) {
            return QRegularExpression(QString::fromUtf8(pattern)).match(value).hasMatch();
        };
        if (matches(k.screen, f.screen) && matches(k.control, f.control) && matches(k.rule, f.rule)) {
            *name = QString::fromUtf8(k.fault);
            return true;
        }
    }
    return false;
}

// OK is never pressed on these: they sign out, delete, clear or leave the program's window.
const QRegularExpression kNoOk(QStringLiteral("entry_(exit|clear_cache|support)$|dialogDelete|deleteButton"));

/// What the arrows found on one screen or popup.
struct ScreenMap {
    QHash<QString, QHash<QString, QString>> edges; // control → arrow → control
    QStringList reached; // in the order first reached
    QSet<QString> required; // every control the arrows could reach at some moment
    QString first;
};

/// One step of the way from home to a screen: the control chosen and how many OKs it took.
struct Step {
    QString screen;
    QString control;
    int oks = 1;
    int depth = 1;
    bool code = false; // the parental code is asked before the screen opens
};

class Walker {
public:
    Walker(WalkSession &session, QString language)
        : m_s(session)
        , m_language(std::move(language))
    {
    }

    QList<Fault> faults;
    QSet<QString> routesSeen;
    int keysPressed = 0;

    void walkFromHome()
    {
        const WalkState &home = m_s.state();
        m_homeDepth = home.depth;
        routesSeen.insert(home.route);
        walkScreen();
        // Every judged look: a control whose picture is the same focused and unfocused.
        for (auto it = m_s.looks().constBegin(); it != m_s.looks().constEnd(); ++it) {
            if (!it.value())
                fault(it.key().section(QLatin1Char(' '), 0, 0), it.key().section(QLatin1Char(' '), 1),
                      QStringLiteral("the focus frame does not show (same picture focused and unfocused)"), QString());
        }
    }

private:
    const WalkState &st() const { return m_s.state(); }

    void fault(const QString &screen, const QString &control, const QString &rule, const QString &keys)
    {
        const QString key = screen + control + rule;
        if (m_faultKeys.contains(key))
            return;
        m_faultKeys.insert(key);
        faults.append({screen, control, rule, keys});
    }
    QString keysHere() const
    {
        QStringList way;
        for (const Step &s : m_trail)
            way << s.screen + QStringLiteral(": to ") + s.control + QStringLiteral(" then OK");
        way << st().screen + QStringLiteral(": ") + m_keys.join(QLatin1Char(' '));
        return way.join(QStringLiteral(" > "));
    }

    bool press(const QString &key, bool quiet = false)
    {
        m_keys << key;
        ++keysPressed;
        const bool answered = m_s.press(key, quiet);
        if (!answered)
            fault(st().screen, st().describeFocus(), QStringLiteral("the program did not answer a key"), keysHere());
        return answered;
    }

    // What every step must show: a focused control that is drawn, in the window.
    void checkFocus()
    {
        const WalkState &s = st();
        if (s.focusId().isEmpty()) {
            fault(s.screen, QStringLiteral("(nothing)"), QStringLiteral("the focus is on no control"), keysHere());
            return;
        }
        if (!s.focus.value(QStringLiteral("visible")).toBool())
            fault(s.screen, s.describeFocus(), QStringLiteral("the focused control is hidden"), keysHere());
        else if (s.focus.value(QStringLiteral("shown")).toDouble() < 0.5)
            fault(s.screen, s.describeFocus(), QStringLiteral("the focused control is outside the window"), keysHere());
    }

    // The arrows from the first focus, until every arrow has been tried from every control
    // reached (or the budget is spent). False when an arrow left the screen.
    bool explore(ScreenMap &map)
    {
        const QString place = st().place();
        map.first = st().focusId();
        checkFocus();
        if (!map.first.isEmpty())
            map.reached << map.first;
        for (const QString &c : st().controls)
            map.required.insert(c);
        for (int used = 0; used < kArrowBudget + 8 * map.required.size(); ++used) {
            const QString here = st().focusId();
            QString arrow;
            for (const QString &a : kArrows) {
                if (!map.edges.value(here).contains(a)) {
                    arrow = a;
                    break;
                }
            }
            if (arrow.isEmpty()) {
                const QStringList path
                    = pathTo(map, here, [&](const QString &c) { return map.edges.value(c).size() < kArrows.size(); });
                if (path.isEmpty())
                    break;
                arrow = path.first();
            }
            if (!press(arrow))
                return false;
            // A list moves its rows by itself: follow the arrow to its end (or a while) to
            // find where the focus leaves it that way.
            for (int row = 0; row < 15 && st().focusId() == here && st().place() == place; ++row) {
                const QJsonObject was = st().focus;
                if (!press(arrow))
                    return false;
                if (st().focus == was)
                    break;
            }
            if (st().place() != place) {
                fault(place, here, QStringLiteral("an arrow left the screen (to %1)").arg(st().place()), keysHere());
                return false;
            }
            const QString now = st().focusId();
            map.edges[here][arrow] = now;
            if (!now.isEmpty() && !map.reached.contains(now))
                map.reached << now;
            for (const QString &c : st().controls)
                map.required.insert(c);
            checkFocus();
        }
        for (const QString &c : std::as_const(map.required)) {
            if (!map.reached.contains(c))
                fault(st().screen, c,
                      QStringLiteral("not reachable by arrows from the first focus (%1)").arg(map.first), keysHere());
        }
        return true;
    }

    // The arrows that lead, by the edges known so far, from `from` to the nearest control
    // that satisfies `goal`.
    QStringList pathTo(const ScreenMap &map, const QString &from, const std::function<bool(const QString &)> &goal)
    {
        QHash<QString, QPair<QString, QString>> cameFrom;
        QQueue<QString> queue;
        queue.enqueue(from);
        cameFrom.insert(from, {});
        while (!queue.isEmpty()) {
            const QString c = queue.dequeue();
            if (c != from && goal(c)) {
                QStringList path;
                for (QString at = c; at != from; at = cameFrom.value(at).first)
                    path.prepend(cameFrom.value(at).second);
                return path;
            }
            const auto out = map.edges.value(c);
            for (auto it = out.constBegin(); it != out.constEnd(); ++it) {
                if (!cameFrom.contains(it.value())) {
                    cameFrom.insert(it.value(), {c, it.key()});
                    queue.enqueue(it.value());
                }
            }
        }
        return {};
    }

    bool goTo(ScreenMap &map, const QString &target)
    {
        for (int tries = 0; tries < 3 && st().focusId() != target; ++tries) {
            const QStringList path = pathTo(map, st().focusId(), [&](const QString &c) { return c == target; });
            if (path.isEmpty())
                return false;
            const QString place = st().place();
            for (const QString &arrow : path) {
                const QString here = st().focusId();
                if (!press(arrow) || st().place() != place)
                    return false;
                map.edges[here][arrow] = st().focusId();
                if (st().focusId() == target)
                    break;
            }
        }
        return st().focusId() == target;
    }

    // Back once from here: it must close exactly the one thing on top. A search or a panel
    // of the screen may close first (the screen stays, with less on it); the next Back goes on.
    bool backOne(int depth, int popups, const QString &route, const QString &from)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const WalkState before = st();
            if (!press(kBack, true))
                return false;
            const WalkState &after = st();
            if (after.depth == depth && after.popups == popups && after.route == route)
                return true;
            if (after.place() == before.place()) {
                if (after.controls == before.controls && after.focusId() == before.focusId()) {
                    fault(before.screen, before.describeFocus(), QStringLiteral("Back does nothing"), keysHere());
                    return false;
                }
                continue; // something inside the screen closed
            }
            fault(from, before.describeFocus(),
                  QStringLiteral("Back did not close exactly one thing (expected %1 at depth %2 with %3 popups, "
                                 "got %4 at depth %5 with %6 popups)")
                      .arg(route)
                      .arg(depth)
                      .arg(popups)
                      .arg(after.route)
                      .arg(after.depth)
                      .arg(after.popups),
                  keysHere());
            return false;
        }
        fault(from, st().describeFocus(), QStringLiteral("Back keeps the screen after three presses"), keysHere());
        return false;
    }

    // Home, by Back alone: no place may keep the viewer in.
    bool backHome()
    {
        for (int i = 0; i < 12; ++i) {
            if (st().depth <= m_homeDepth && st().popups == 0 && st().route == QLatin1String("welcome"))
                return true;
            if (!press(kBack, true))
                return false;
        }
        fault(st().screen, st().describeFocus(), QStringLiteral("Back does not lead home within 12 presses"),
              keysHere());
        return false;
    }

    // Back at the screen a step of the trail is on, by replaying the trail from home.
    bool reopen(int steps)
    {
        // From the nearest screen of the trail that is still open, else from home.
        int from = 0;
        for (int k = steps - 1; k >= 0; --k) {
            if (m_trail.at(k).screen == st().screen && m_trail.at(k).depth == st().depth && st().popups == 0) {
                from = k;
                break;
            }
            if (k == 0 && !backHome())
                return false;
        }
        if (steps == 0 && !backHome())
            return false;
        const QList<Step> trail = m_trail.mid(from, steps - from);
        for (const Step &step : trail) {
            ScreenMap &map = m_maps[step.screen];
            if (!goTo(map, step.control))
                return false;
            for (int i = 0; i < step.oks; ++i) {
                if (!press(kOk, true))
                    return false;
            }
            if (step.code && (!goTo(m_maps[st().screen], fieldOf(m_maps[st().screen])) || !typeCode()))
                return false;
        }
        return true;
    }

    // The popup on top: its controls by arrows (OK is never pressed inside: it could change
    // a setting), then Back must close it alone.
    void walkPopup(const WalkState &opener)
    {
        const QString key = st().screen;
        // The settings' code dialog leads to a page of its own each time (parental, hidden).
        const bool codeFirst = st().popup == QLatin1String("codeDialog") && opener.route == QLatin1String("settings");
        if (!m_popupsSeen.contains(key) || codeFirst) {
            const bool seen = m_popupsSeen.contains(key);
            m_popupsSeen.insert(key);
            const QStringList saved = m_keys;
            ScreenMap &map = m_maps[key];
            if (!seen) {
                map = ScreenMap();
                if (!explore(map))
                    return;
            }
            if (codeFirst && enterCode(map, opener))
                return;
            m_keys = saved;
        }
        backOne(opener.depth, opener.popups, opener.route, key);
    }

    // The parental code by the code dialog's own keyboard (its numeric keys: 1-9 in rows
    // of three, then "0 ⌫"), Back to close the keyboard, then OK on submit.
    bool typeCode()
    {
        if (!st().focusId().endsWith(QLatin1String("codeField")) || !press(kOk, true) || st().popups < 2)
            return false;
        static const QRegularExpression keyId(QStringLiteral("key_(\\d+)_(\\d+)$"));
        for (const char digit : QByteArray(kParentalCode)) {
            const int d = digit - '0';
            const int row = d == 0 ? 3 : (d - 1) / 3;
            const int column = d == 0 ? 0 : (d - 1) % 3;
            for (int step = 0; step < 12; ++step) {
                const auto at = keyId.match(st().focusId());
                if (!at.hasMatch())
                    return false;
                const int r = at.captured(1).toInt();
                const int c = at.captured(2).toInt();
                if (r == row && c == column)
                    break;
                QString arrow = r < row ? QStringLiteral("Down") : r > row ? QStringLiteral("Up") : QString();
                if (arrow.isEmpty()) {
                    // Whichever way the keyboard is mirrored, the column number says where Right went.
                    arrow = (c < column) != m_rightGoesBack ? QStringLiteral("Right") : QStringLiteral("Left");
                }
                if (!press(arrow))
                    return false;
                const auto now = keyId.match(st().focusId());
                if (arrow == QLatin1String("Right") && now.hasMatch() && now.captured(2).toInt() < c)
                    m_rightGoesBack = !m_rightGoesBack;
            }
            if (!press(kOk))
                return false;
        }
        if (!press(kBack, true) || st().popups != 1)
            return false;
        const QStringList towardsSubmit
            = {QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Left"), QStringLiteral("Left")};
        for (const QString &arrow : towardsSubmit) {
            if (st().focusId().endsWith(QLatin1String("submitButton")) || !press(arrow))
                break;
        }
        if (!st().focusId().endsWith(QLatin1String("submitButton")))
            return false;
        return press(kOk, true);
    }

    static QString fieldOf(const ScreenMap &map)
    {
        for (const QString &c : map.reached) {
            if (c.endsWith(QLatin1String("codeField")))
                return c;
        }
        return QString();
    }

    // The code dialog of the settings opens the parental pages once the code is given.
    bool enterCode(ScreenMap &map, const WalkState &opener)
    {
        if (!goTo(map, fieldOf(map)))
            return false;
        if (!typeCode() || st().depth != opener.depth + 1)
            return false;
        if (!routesSeen.contains(st().route)) {
            routesSeen.insert(st().route);
            m_trail.append({opener.screen, m_lastOpener, 1, opener.depth, true});
            const QStringList saved = m_keys;
            walkScreen();
            m_keys = saved;
            m_trail.removeLast();
        }
        if (st().depth == opener.depth + 1)
            backOne(opener.depth, opener.popups, opener.route, st().screen);
        return true;
    }

    void walkScreen()
    {
        if (!m_s.settle())
            fault(st().screen, st().describeFocus(), QStringLiteral("the screen never settles"), keysHere());
        const WalkState opened = st();
        QElapsedTimer clock;
        clock.start();
        const int keysBefore = keysPressed;
        ScreenMap &map = m_maps[opened.screen];
        map = ScreenMap();
        m_keys.clear();
        if (!explore(map))
            return;
        // OK on every control reached: what it opens is walked in turn, and Back must bring
        // the viewer back here.
        const QStringList controls = map.reached;
        for (const QString &control : controls) {
            if (kNoOk.match(control).hasMatch())
                continue;
            // A bar's tab that switches in place to a screen walked already: nothing new there.
            if (m_switchesTo.contains(control.section(QLatin1Char('/'), -1))
                && routesSeen.contains(m_switchesTo.value(control.section(QLatin1Char('/'), -1))))
                continue;
            if (st().place() != opened.place() && !reopen(int(m_trail.size())))
                return;
            if (!goTo(map, control)) {
                // What an earlier OK changed (a category chosen, a list emptied) may hide the
                // way: try again on the screen opened afresh.
                if (m_trail.isEmpty() || !press(kBack, true) || !reopen(int(m_trail.size())) || !goTo(map, control))
                    continue;
            }
            m_keys.clear();
            const WalkState before = st();
            m_lastOpener = control;
            if (!press(kOk, true))
                return;
            int oks = 1;
            if (st().place() == before.place() && st().focusId() == control) {
                // A list row that plays at the first OK opens its page at the second.
                if (!press(kOk, true))
                    return;
                oks = 2;
            }
            const WalkState after = st();
            if (qEnvironmentVariableIsSet("TAVOLIN_WALK_TRACE"))
                qInfo().noquote() << QStringLiteral("OK on %1 %2: now %3 on %4")
                                         .arg(before.screen, control, after.place(), after.describeFocus());
            if (after.popups > before.popups) {
                walkPopup(before);
            } else if (after.depth == before.depth + 1
                       || (after.depth == before.depth && after.route != before.route)) {
                const bool inPlace = after.depth == before.depth;
                if (inPlace)
                    m_switchesTo.insert(control.section(QLatin1Char('/'), -1), after.route);
                m_trail.append({before.screen, control, oks, before.depth});
                if (!routesSeen.contains(after.route)) {
                    routesSeen.insert(after.route);
                    const QStringList saved = m_keys;
                    walkScreen();
                    m_keys = saved;
                }
                m_trail.removeLast();
                if (!inPlace && st().depth == before.depth + 1)
                    backOne(before.depth, before.popups, before.route, st().screen);
                if (st().place() != before.place())
                    reopen(int(m_trail.size()));
            } else if (after.depth < before.depth) {
                // A back button: it closed this screen; come back to go on.
                reopen(int(m_trail.size()));
            }
        }
        // The next Back is pressed from here: the screen it closes is this one.
        if (st().place() != opened.place())
            reopen(int(m_trail.size()));
        qInfo().noquote() << QStringLiteral("walked %1: %2 controls, %3 keys, %4 ms (with what it opens)")
                                 .arg(opened.screen)
                                 .arg(map.reached.size())
                                 .arg(keysPressed - keysBefore)
                                 .arg(clock.elapsed());
    }

    WalkSession &m_s;
    QString m_language;
    QHash<QString, ScreenMap> m_maps;
    QList<Step> m_trail;
    QStringList m_keys;
    QSet<QString> m_popupsSeen;
    QHash<QString, QString> m_switchesTo;
    QString m_lastOpener; // the control the last OK of a screen was pressed on
    bool m_rightGoesBack = false; // in the keyboard: Right lowers the column (mirrored) // a control's own name → the
                                  // route it switches to in place
    QSet<QString> m_faultKeys;
    int m_homeDepth = 1;
};

// A parental code, one locked and one hidden category of each kind, on the catalogue the
// first start downloaded.
bool lockAndHide(const QString &data, QString *error)
{
    SqlDb db(data);
    AuthLocale accounts(&db, nullptr, nullptr);
    SharedPreferService prefs(QDir(data).filePath(QStringLiteral("preferences.ini")),
                              SharedPreferService::HashCost::Minimum);
    prefs.setAuthLocale(&accounts);
    awaitFuture(prefs.initial());
    if (!awaitFuture(prefs.saveParentalControl(QString::fromLatin1(kParentalCode)))) {
        *error = QStringLiteral("the parental code was not saved");
        return false;
    }
    ChannelsLocale channels(&db);
    for (const QString type : {QStringLiteral("lives"), QStringLiteral("movies"), QStringLiteral("series")}) {
        const QList<CategoryModel> categories = awaitFuture(channels.getCategoriesByType(type));
        if (categories.size() < 3 || !categories.at(0).id || !categories.at(1).id) {
            *error = QStringLiteral("too few %1 categories: %2").arg(type).arg(categories.size());
            return false;
        }
        awaitFuture(channels.updateParentalItem(type, QString::number(*categories.at(0).id), QStringLiteral("1")));
        awaitFuture(channels.updateHideItem(type, QString::number(*categories.at(1).id), QStringLiteral("1")));
    }
    return true;
}

} // namespace

class TstKeyWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyScreenByRemote()
    {
        const QString language = qEnvironmentVariable("TAVOLIN_WALK_LANGUAGE", QStringLiteral("en"));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // The demo's media are made once per language and kept beside the build.
        const QString cache = QDir::current().filePath(QStringLiteral("walk-cache-") + language);
        WalkSession session(home.path(), cache, language);
        QString error;
        QElapsedTimer clock;
        clock.start();

        // First start: the demo signs in and downloads its catalogue.
        QVERIFY2(session.start(&error), qPrintable(error));
        const auto saved = [&] {
            const QString log = session.log();
            return log.contains(QLatin1String("SERIES COUNT:"))
                   && log.contains(QLatin1String("Batch save channels lives completed"))
                   && log.contains(QLatin1String("Batch save channels movies completed"))
                   && log.contains(QLatin1String("Batch save channels series completed"));
        };
        QVERIFY2(spinUntil(saved, 90000), qPrintable(session.log()));
        session.stop();
        QVERIFY2(lockAndHide(session.dataFolder(), &error), qPrintable(error));

        // Second start: the walk, from the home screen.
        QVERIFY2(session.start(&error), qPrintable(error));
        QVERIFY2(session.waitFor([](const WalkState &s) { return s.route == QLatin1String("welcome"); }, 30000),
                 qPrintable(session.log()));
        QVERIFY(session.settle(800));

        Walker walker(session, language);
        walker.walkFromHome();

        QStringList unexpected;
        QStringList known;
        for (const Fault &f : std::as_const(walker.faults)) {
            QString name;
            if (isKnown(language, f, &name))
                known << name + QStringLiteral(": ") + f.text();
            else
                unexpected << f.text();
        }
        qInfo().noquote() << QStringLiteral("Walk in %1: %2 keys, %3 s, routes: %4")
                                 .arg(language)
                                 .arg(walker.keysPressed)
                                 .arg(clock.elapsed() / 1000)
                                 .arg(QStringList(walker.routesSeen.values()).join(QLatin1Char(' ')));
        for (const QString &k : std::as_const(known))
            qInfo().noquote() << QStringLiteral("known fault: ") + k;
        for (const QString &u : std::as_const(unexpected))
            qWarning().noquote() << QStringLiteral("fault: ") + u;
        QVERIFY2(unexpected.isEmpty(), "the walk met the faults above (screen | control | rule | keys)");
    }
};

QTEST_GUILESS_MAIN(TstKeyWalk)
#include "key_walk.moc"
