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
#include <algorithm>
#include <map>

namespace {

// Every route a signed-in viewer can open from the home screen (the sign-in, first-start
// and platform screens come before it): one never reached is a screen the walk missed.
const QStringList kRoutes = {
    QStringLiteral("welcome"),        QStringLiteral("users"),          QStringLiteral("download"),
    QStringLiteral("register-tv"),    QStringLiteral("add-playlist"),   QStringLiteral("favourite"),
    QStringLiteral("settings"),       QStringLiteral("live"),           QStringLiteral("movies"),
    QStringLiteral("series"),         QStringLiteral("movies-details"), QStringLiteral("series-details"),
    QStringLiteral("series-episode"), QStringLiteral("full-live"),      QStringLiteral("full-movie"),
    QStringLiteral("full-serie"),     QStringLiteral("parental"),       QStringLiteral("hide-caty"),
    QStringLiteral("catchup"),        QStringLiteral("guide"),          QStringLiteral("search"),
};

// Typed on the code dialog's numeric keys by Down and sideways steps only: Up from the
// keyboard can fall through to the dialog beneath it (a known fault of that keyboard).
constexpr const char *kParentalCode = "1470";
const QStringList kArrows
    = {QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Left")};
const QString kOk = QStringLiteral("Return");
// The remote's Pause by its own key code. By name, xdotool finds XF86AudioPause first on
// the second level of the Play key and presses Shift with it, which the program reads as
// Play: the picture started instead of holding still.
const QString kPauseKey = QStringLiteral("209");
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
// None is left: each fault the walk found in other work has been mended where it arose.
const QList<KnownFault> kExpectedFailures = {};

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
    int okSkipped = 0;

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
    // A control OK could not be pressed on this time: written to the log, so that a walk that
    // does less than it could is seen.
    void skipped(const QString &screen, const QString &control, const QString &why)
    {
        ++okSkipped;
        qInfo().noquote() << QStringLiteral("no OK on %1 | %2: %3").arg(screen, control, why);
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
        else if (s.focus.value(QStringLiteral("shown")).toDouble() < 0.98)
            fault(s.screen, s.describeFocus(), QStringLiteral("the focused control is cut off at an edge"), keysHere());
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
            const QString cursorBefore = st().focus.value(QStringLiteral("cursor")).toString();
            if (!press(arrow))
                return false;
            // A list moves its rows by itself: follow the arrow to its end (or a while) to
            // find where the focus leaves it that way.
            int followed = 1;
            for (int row = 0; row < 15 && st().focusId() == here && st().place() == place; ++row) {
                const QJsonObject was = st().focus;
                if (!press(arrow))
                    return false;
                ++followed;
                if (st().focus == was)
                    break;
            }
            // A control with a cursor of its own (the guide grid) is one control to the arrows:
            // its cursor goes back to where it stood, so that every arrow is tried from there
            // (Up from the first row leads out of it, Up from the tenth does not).
            if (!cursorBefore.isEmpty() && st().focusId() == here && st().place() == place) {
                const QString back = kArrows.at((kArrows.indexOf(arrow) + 2) % kArrows.size());
                for (int i = 0; i < followed && st().focus.value(QStringLiteral("cursor")).toString() != cursorBefore;
                     ++i) {
                    if (!press(back))
                        return false;
                }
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
        if (qEnvironmentVariableIsSet("TAVOLIN_WALK_TRACE")) {
            for (auto it = map.edges.constBegin(); it != map.edges.constEnd(); ++it) {
                QStringList out;
                for (auto e = it.value().constBegin(); e != it.value().constEnd(); ++e)
                    out << e.key() + QStringLiteral("→") + e.value();
                qInfo().noquote()
                    << QStringLiteral("edges on %1 from %2: %3").arg(place, it.key(), out.join(QStringLiteral(", ")));
            }
        }
        for (const QString &c : std::as_const(map.required)) {
            // A list that takes the focus hands it to its current row: the row reached is the list reached.
            const auto inside = [&c](const QString &r) { return r.startsWith(c + QLatin1Char('/')); };
            if (!map.reached.contains(c) && std::none_of(map.reached.cbegin(), map.reached.cend(), inside))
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
                break; // no known way from here: looked for by arrows below
            const QString place = st().place();
            for (const QString &arrow : path) {
                const QString here = st().focusId();
                if (!press(arrow) || st().place() != place || !followThrough(here, arrow, place))
                    return false;
                map.edges[here][arrow] = st().focusId();
                if (st().focusId() == target)
                    break;
            }
        }
        if (st().focusId() == target)
            return true;
        // The known way no longer leads there (a list holds another row, a panel opened):
        // look again by arrows, as the first pass did, until the control is met.
        const QString place = st().place();
        QHash<QString, QSet<QString>> tried;
        // The arrows that may show a way the map lacks come first: one never tried, or one
        // that led to a control the screen does not show now (it was taken while the screen
        // showed something else, a search or the guide in place of the bar's buttons). The
        // others lead where the map says, and the map knows no way from there.
        const auto untried = [&](const QString &c, const QString &a) { return !tried.value(c).contains(a); };
        const auto promising = [&](const QString &c, const QString &a) {
            const QHash<QString, QString> known = map.edges.value(c);
            return untried(c, a) && (!known.contains(a) || !st().controls.contains(known.value(a)));
        };
        for (int used = 0; used < 60 && st().focusId() != target; ++used) {
            const QString here = st().focusId();
            QString arrow;
            for (const auto &worth : {std::function<bool(const QString &, const QString &)>(promising),
                                      std::function<bool(const QString &, const QString &)>(untried)}) {
                for (const QString &a : kArrows) {
                    if (worth(here, a)) {
                        arrow = a;
                        break;
                    }
                }
                if (arrow.isEmpty()) {
                    const QStringList path = pathTo(map, here, [&](const QString &c) {
                        return std::any_of(kArrows.cbegin(), kArrows.cend(),
                                           [&](const QString &a) { return worth(c, a); });
                    });
                    if (!path.isEmpty())
                        arrow = path.first();
                }
                if (!arrow.isEmpty())
                    break;
            }
            if (arrow.isEmpty())
                return false;
            tried[here].insert(arrow);
            if (!press(arrow) || st().place() != place || !followThrough(here, arrow, place))
                return false;
            map.edges[here][arrow] = st().focusId();
        }
        return st().focusId() == target;
    }

    // An arrow that moved inside a list (the same control, another row) goes on, as the
    // first pass followed it, until the focus leaves the list that way or stops: the way out
    // of a list was found from the row it started on, and the list may now hold another.
    bool followThrough(const QString &here, const QString &arrow, const QString &place)
    {
        for (int row = 0; row < 400 && st().focusId() == here; ++row) {
            const QJsonObject was = st().focus;
            if (!press(arrow) || st().place() != place)
                return false;
            if (st().focus == was)
                break;
        }
        return true;
    }

    // A movie or an episode is paused as its page opens (the remote's Pause key): an episode
    // of the demo lasts seconds, and a page that moves on to the next one by itself would
    // change its controls under the walk.
    void holdStill()
    {
        if (st().popups == 0
            && (st().route == QLatin1String("full-movie") || st().route == QLatin1String("full-serie")))
            press(kPauseKey, true);
    }

    // Back once from here: it must close exactly the one thing on top. A search or a panel
    // of the screen may close first (the screen stays, with less on it); the next Back goes on.
    bool backOne(int depth, int popups, const QString &route, const QString &from)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const WalkState before = st();
            if (!press(kBack, true))
                return false;
            const auto unchanged = [&before](const WalkState &s) {
                return s.place() == before.place() && s.controls == before.controls && s.focusId() == before.focusId()
                       && s.window == before.window && s.fullScreen == before.fullScreen;
            };
            // A page that saves and lets its player go before it closes may take a moment more
            // than the quiet the walk waits for.
            if (unchanged(st()))
                m_s.waitFor([&](const WalkState &s) { return !unchanged(s); }, 2000);
            const WalkState &after = st();
            if (after.depth == depth && after.popups == popups && after.route == route)
                return true;
            if (after.place() == before.place()) {
                if (unchanged(after)) {
                    fault(before.screen, before.describeFocus(), QStringLiteral("Back does nothing"), keysHere());
                    return false;
                }
                continue; // something inside the screen closed (a search, a panel, full screen)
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
        // A prompt a screen shows only when it is opened again (a movie offering to resume
        // where the walk left it) is answered by Back: the screen is walked as first met.
        for (int i = 0; i < 2 && st().popups > 0; ++i) {
            if (!press(kBack, true))
                return false;
        }
        holdStill();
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
        // A new screen may still fill in (lists read from the store): a longer quiet first.
        if (!m_s.settle(400))
            fault(st().screen, st().describeFocus(), QStringLiteral("the screen never settles"), keysHere());
        holdStill();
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
        // Rows that open a title first: OK on a category, a season or a search changes what
        // the rows hold (an empty or a locked category), and the screen keeps that choice
        // when it is opened again.
        QStringList controls = map.reached;
        std::stable_partition(controls.begin(), controls.end(), [](const QString &c) {
            return c.contains(QLatin1String("/*")) && !c.contains(QLatin1String("CategoryColumnView"))
                   && !c.contains(QLatin1String("seasonColumn"));
        });
        for (const QString &control : std::as_const(controls)) {
            if (kNoOk.match(control).hasMatch())
                continue;
            // A bar's tab that switches in place to a screen walked already: nothing new there.
            if (m_switchesTo.contains(control.section(QLatin1Char('/'), -1))
                && routesSeen.contains(m_switchesTo.value(control.section(QLatin1Char('/'), -1))))
                continue;
            holdStill(); // an OK on play before this one set the picture going again
            if (st().place() != opened.place() && !reopen(int(m_trail.size()))) {
                // Said, not failed: the routes never reached are what the walk is judged by.
                skipped(opened.screen, control, QStringLiteral("the screen was not opened again by its keys"));
                return;
            }
            if (!goTo(map, control)) {
                // What an earlier OK changed (a category chosen, a list emptied) may hide the
                // way: try again on the screen opened afresh.
                if (m_trail.isEmpty() || !press(kBack, true) || !reopen(int(m_trail.size())) || !goTo(map, control)) {
                    // What OK on it opens is not walked from here (it may be from elsewhere:
                    // every route must be reached in the end).
                    skipped(opened.screen, control, QStringLiteral("not found again by arrows"));
                    continue;
                }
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
    // A std::map: a screen's map is held by reference while reopening it adds the maps of
    // the screens on the way, which would move every entry of a hash that grows.
    std::map<QString, ScreenMap> m_maps;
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

        for (const QString &route : kRoutes) {
            if (!walker.routesSeen.contains(route))
                walker.faults.append({route, QString(), QStringLiteral("the screen was never reached"), QString()});
        }
        QStringList unexpected;
        QStringList known;
        for (const Fault &f : std::as_const(walker.faults)) {
            QString name;
            if (isKnown(language, f, &name))
                known << name + QStringLiteral(": ") + f.text();
            else
                unexpected << f.text();
        }
        qInfo().noquote() << QStringLiteral("Walk in %1: %2 keys, %3 s, %4 OKs not pressed, routes: %5")
                                 .arg(language)
                                 .arg(walker.keysPressed)
                                 .arg(clock.elapsed() / 1000)
                                 .arg(walker.okSkipped)
                                 .arg(QStringList(walker.routesSeen.values()).join(QLatin1Char(' ')));
        qInfo().noquote() << QStringLiteral("Keys: %1 plain in %2 s, %3 quiet in %4 s (sending %5 s)")
                                 .arg(session.timing.plain)
                                 .arg(session.timing.plainMs / 1000.0, 0, 'f', 1)
                                 .arg(session.timing.quiet)
                                 .arg(session.timing.quietMs / 1000.0, 0, 'f', 1)
                                 .arg(session.timing.sendMs / 1000.0, 0, 'f', 1);
        for (const QString &k : std::as_const(known))
            qInfo().noquote() << QStringLiteral("known fault: ") + k;
        for (const QString &u : std::as_const(unexpected))
            qWarning().noquote() << QStringLiteral("fault: ") + u;
        QVERIFY2(unexpected.isEmpty(), "the walk met the faults above (screen | control | rule | keys)");
    }
};

QTEST_GUILESS_MAIN(TstKeyWalk)
#include "key_walk.moc"
