#include "helpers/app_router.h"

#include "helpers/logging.h"
#include "helpers/qml_provided.h"
#include "repository/models/record_fields.h"

#include <QFile>
#include <QJSEngine>
#include <QTimer>

// Set by the first router constructed and handed to QML by create(), so a router has to exist
// before QML asks for the singleton.
AppRouter *AppRouter::s_instance = nullptr;

namespace {

// The ":/" form suits QFile; screenUrl() puts "qrc" in front of it, so "LivesScreen" becomes
// "qrc:/Tavolin/LivesScreen.qml".
QString resourceOf(const QString &screen) { return QStringLiteral(":/Tavolin/%1.qml").arg(screen); }

// Details and the movie player: the record as it came, else read from a map, else an empty record.
template <class R> std::optional<QVariant> recordOrEmpty(const QVariant &extra)
{
    if (extra.metaType() == QMetaType::fromType<R>())
        return extra; // passed on as it is: the page shares the caller's record
    return QVariant::fromValue(routeArgument<R>(extra));
}

// The players over a list: only the record itself will do. A playlist of
// 30,000 channels is handed over as the caller's value, never rebuilt.
template <class R> std::optional<QVariant> recordOrNothing(const QVariant &extra)
{
    if (extra.metaType() == QMetaType::fromType<R>())
        return extra;
    return std::nullopt;
}

// A JavaScript object handed over from QML arrives wrapped; screens and hooks get plain maps and lists.
QVariant plain(const QVariant &value)
{
    // Without this step a JavaScript object would match neither the record types nor QVariantMap,
    // and routeArgument() would give an empty record for it.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

} // namespace

AppRouter::AppRouter(QObject *parent)
    : QObject(parent)
    , m_screenLookup([](const QString &screen) { return QFile::exists(resourceOf(screen)); })
    , m_openingLimit(new QTimer(this))
{
    m_openingLimit->setSingleShot(true);
    m_openingLimit->setInterval(kOpeningLimitMs);
    // A host that stays silent ends in the same slot as one that reports, so the opening state has
    // one way out.
    connect(m_openingLimit, &QTimer::timeout, this, &AppRouter::screenShown);
    // A second router leaves the registered one in place, and the destructor clears the pointer
    // just for the instance that owns it.
    if (!s_instance)
        s_instance = this;
    // The converters are keyed by path, not by name. Routes without an argument get none, and
    // setArgumentConverter() can later replace an entry made here.
    for (const RouteDefinition &route : appRouter()) {
        switch (route.argument) {
        case RouteArgument::None: break;
        case RouteArgument::Movie: m_converters.insert(route.path, recordOrEmpty<ChannelMovie>); break;
        case RouteArgument::Serie: m_converters.insert(route.path, recordOrEmpty<ChannelSerie>); break;
        case RouteArgument::VideoLive: m_converters.insert(route.path, recordOrNothing<VideoLiveModel>); break;
        case RouteArgument::VideoSerie: m_converters.insert(route.path, recordOrNothing<VideoSerieModel>); break;
        }
    }
}

AppRouter::~AppRouter()
{
    if (s_instance == this)
        s_instance = nullptr;
}

const QList<RouteDefinition> &AppRouter::appRouter()
{
    static const QList<RouteDefinition> routes = {
        {QStringLiteral("/"), QString(), QStringLiteral("SplashScreen"), RouteArgument::None, true},
        {QStringLiteral("/platform-pick"), QStringLiteral("platform-pick"), QStringLiteral("PickPlatformScreen")},
        {QStringLiteral("/welcome"), QStringLiteral("welcome"), QStringLiteral("WelcomeScreen"), RouteArgument::None,
         true},
        {QStringLiteral("/users"), QStringLiteral("users"), QStringLiteral("UsersPage")},
        {QStringLiteral("/download"), QStringLiteral("download"), QStringLiteral("DownloadPage")},
        {QStringLiteral("/register"), QStringLiteral("register"), QStringLiteral("RegisterScreen")},
        {QStringLiteral("/register-tv"), QStringLiteral("register-tv"), QStringLiteral("RegisterUserTv")},
        {QStringLiteral("/add-playlist"), QStringLiteral("add-playlist"), QStringLiteral("AddPlaylistScreen")},
        {QStringLiteral("/intro"), QStringLiteral("intro"), QStringLiteral("IntroScreen")},
        {QStringLiteral("/intro-tv"), QStringLiteral("intro-tv"), QStringLiteral("IntroScreenTv")},
        {QStringLiteral("/favourite"), QStringLiteral("favourite"), QStringLiteral("FavouriteScreen")},
        {QStringLiteral("/settings"), QStringLiteral("settings"), QStringLiteral("SettingsScreen")},
        {QStringLiteral("/live"), QStringLiteral("live"), QStringLiteral("LivesScreen")},
        {QStringLiteral("/movies"), QStringLiteral("movies"), QStringLiteral("MoviesScreen")},
        {QStringLiteral("/series"), QStringLiteral("series"), QStringLiteral("SeriesScreen")},
        {QStringLiteral("/movies-details"), QStringLiteral("movies-details"), QStringLiteral("MovieContent"),
         RouteArgument::Movie},
        {QStringLiteral("/series-details"), QStringLiteral("series-details"), QStringLiteral("SerieContent"),
         RouteArgument::Serie},
        {QStringLiteral("/series-episode"), QStringLiteral("series-episode"), QStringLiteral("SerieSeasons"),
         RouteArgument::Serie},
        {QStringLiteral("/full-live"), QStringLiteral("full-live"), QStringLiteral("FullVideoLivePage"),
         RouteArgument::VideoLive},
        {QStringLiteral("/full-movie"), QStringLiteral("full-movie"), QStringLiteral("FullVideoMoviePage"),
         RouteArgument::Movie},
        {QStringLiteral("/full-serie"), QStringLiteral("full-serie"), QStringLiteral("FullVideoSeriePage"),
         RouteArgument::VideoSerie},
        {QStringLiteral("/parental"), QStringLiteral("parental"), QStringLiteral("ParentalControlPage")},
        {QStringLiteral("/hide-caty"), QStringLiteral("hide-caty"), QStringLiteral("HideCategoryPage")},
        {QStringLiteral("/catchup"), QStringLiteral("catchup"), QStringLiteral("CatchUpScreen")},
        {QStringLiteral("/guide"), QStringLiteral("guide"), QStringLiteral("GuideScreen")},
        {QStringLiteral("/search"), QStringLiteral("search"), QStringLiteral("GlobalSearchScreen")},
    };
    return routes;
}

std::optional<RouteDefinition> AppRouter::find(const QString &nameOrPath)
{
    // The leading slash decides which column is compared. The root route has an empty name, so
    // without the isEmpty() test an empty string would open "/" instead of finding nothing.
    const bool isPath = nameOrPath.startsWith(QLatin1Char('/'));
    for (const RouteDefinition &route : appRouter()) {
        if (isPath ? route.path == nameOrPath : (!route.name.isEmpty() && route.name == nameOrPath))
            return route;
    }
    return std::nullopt;
}

void AppRouter::setArgumentConverter(const QString &path, ArgumentConverter converter)
{
    m_converters.insert(path, std::move(converter));
}

void AppRouter::setScreenLookup(ScreenLookup lookup) { m_screenLookup = std::move(lookup); }

QUrl AppRouter::screenUrl(const QString &screen) { return QUrl(QStringLiteral("qrc") + resourceOf(screen)); }

// Works out what a request would open without touching the stack, so a refusal leaves everything
// as it was. An unknown route and a closing blank page return before the screen lookup; an empty
// result means nothing is to be opened.
std::optional<AppRouter::Target> AppRouter::resolve(const QString &route, const QVariant &argument) const
{
    const auto definition = find(route);
    if (!definition) {
        // An unknown location still opens a screen: the one that says so, with a way home.
        Target target;
        target.path = route;
        target.component = screenUrl(QLatin1String(kNotFoundScreen));
        target.properties.insert(QStringLiteral("location"), route);
        return target;
    }
    Target target;
    target.path = definition->path;
    target.name = definition->name;
    target.startsHistory = definition->startsHistory;
    QVariant converted;
    if (definition->argument != RouteArgument::None) {
        const auto converter = m_converters.value(definition->path);
        // A route that takes an argument but has no converter receives the value unchanged. An
        // empty optional from a converter means refusal, which differs from an optional holding an
        // invalid QVariant.
        const std::optional<QVariant> value = converter ? converter(argument) : std::optional<QVariant>(argument);
        if (!value) {
            // Path and name are already filled in, so the blank page sits on the stack as the
            // route that was asked for, and its opener still gets a result when it closes.
            if (definition->argument == RouteArgument::VideoSerie) {
                // Nothing to play: an empty page that closes itself once it is shown.
                target.component = screenUrl(QLatin1String(kBlankScreen));
                target.closeAtOnce = true;
                return target;
            }
            qCDebug(lcUi).noquote() << QStringLiteral("Error: route %1 needs its record, nothing opened").arg(route);
            return std::nullopt;
        }
        converted = *value;
        target.argument = converted;
    }
    // An empty lookup function switches this check off.
    if (m_screenLookup && !m_screenLookup(definition->screen)) {
        // Every route's screen is part of the program: one missing is a fault of the build.
        // The viewer stays where they are rather than on a screen that cannot be made.
        qCWarning(lcUi).noquote()
            << QStringLiteral("Error: the screen of route %1 is missing, nothing opened").arg(route);
        return std::nullopt;
    }
    target.component = screenUrl(definition->screen);
    // The property is set just for routes that declare an argument, as the other screens are not
    // expected to have one. The same value also goes into the stack entry, where currentArgument()
    // reads it.
    if (definition->argument != RouteArgument::None)
        target.properties.insert(QStringLiteral("argument"), converted);
    return target;
}

void AppRouter::start() { go(QStringLiteral("/")); }

int AppRouter::push(const QString &route, const QVariant &argument, const QJSValue &onResult)
{
    return open(Way::Push, route, argument, onResult, {});
}

int AppRouter::push(const QString &route, const QVariant &argument, ResultCallback onResult)
{
    return open(Way::Push, route, argument, QJSValue(), std::move(onResult));
}

int AppRouter::replace(const QString &route, const QVariant &argument, const QJSValue &onResult)
{
    return open(Way::Replace, route, argument, onResult, {});
}

void AppRouter::go(const QString &location, const QVariant &argument)
{
    open(Way::Go, location, argument, QJSValue(), {});
}

// The common path of all opens. The repeat check comes first, then resolve(), and the stack
// changes after both have passed, so a return of -1 means no entry was added and no request was
// sent.
int AppRouter::open(Way way, const QString &route, const QVariant &argument, QJSValue jsCallback,
                    ResultCallback callback)
{
    // Name and path are brought to the same form before comparing: while "/live" is coming in, a
    // push of "live" is ignored too. An unknown route has no table row and is compared as written.
    const auto asked = find(route);
    if (m_opening && way != Way::Go && (asked ? asked->path : route) == m_openingPath) {
        // A second press of the key or the button that opened the screen now coming in.
        qCDebug(lcUi).noquote() << QStringLiteral("Route %1 ignored: a screen is still opening").arg(route);
        return -1;
    }
    const auto target = resolve(route, plain(argument));
    if (!target)
        return -1;
    Entry entry;
    // The number is taken after resolve() has succeeded, so refused requests use none up. Ids
    // start at 1 and cannot be mistaken for the -1 of a refusal.
    entry.id = m_nextId++;
    entry.path = target->path;
    entry.name = target->name;
    entry.argument = target->argument;
    // QML calls without a handler arrive here with an undefined value, which is dropped.
    if (jsCallback.isCallable())
        entry.jsCallback = jsCallback;
    entry.callback = std::move(callback);
    const int id = entry.id;
    // From here on a push or replace of such a route behaves as go: pushing "welcome" over three
    // screens leaves a stack of one.
    if (target->startsHistory)
        way = Way::Go;

    // Only a host that draws the screens has a transition to wait for; it reports the
    // end (at once, from inside the request, when it has none).
    if (way != Way::Go && m_hostReportsShown && !target->closeAtOnce) {
        // This has to be set before the request signal goes out. A host without a transition calls
        // screenShown() from inside that signal; set afterwards, the flag would stay up until the
        // timer ran out.
        m_opening = true;
        m_openingPath = target->path;
        // Starting a running timer begins it again, so a different screen opened meanwhile gets
        // the full 1500 ms.
        m_openingLimit->start();
        Q_EMIT openingChanged();
    }

    switch (way) {
    case Way::Push:
        // The entry goes on before the signal, so a slot that reads currentPath() or depth()
        // already sees the new screen.
        m_stack.append(entry);
        Q_EMIT pushRequested(target->component, target->properties);
        break;
    case Way::Replace:
        if (!m_stack.isEmpty()) {
            // The old entry is off the stack before its opener hears of it. Replacing "/live" in
            // ["/", "/live"] with "/movies", the callback sees ["/"], and the new path is appended
            // after it returns. On an empty stack there is nobody to tell.
            Entry replaced = m_stack.takeLast();
            deliver(replaced, QVariant());
        }
        m_stack.append(entry);
        Q_EMIT replaceRequested(target->component, target->properties);
        break;
    case Way::Go:
        // The screens underneath go away with their openers: nobody is left to hear a result.
        m_stack.clear();
        m_stack.append(entry);
        Q_EMIT stackReplaceRequested(target->component, target->properties);
        break;
    }
    Q_EMIT stackChanged();

    if (target->closeAtOnce) {
        // The zero timer waits for the event loop, so the host has handled the open and the caller
        // holds the id before the page closes. The id is compared because another screen may be on
        // top by then, and that one must stay.
        QTimer::singleShot(0, this, [this, id] {
            if (!m_stack.isEmpty() && m_stack.constLast().id == id)
                pop();
        });
    }
    return id;
}

bool AppRouter::pop(const QVariant &result)
{
    if (m_stack.size() <= 1)
        return false;
    // Taken out by value, since the callbacks in the entry run after it has left the stack.
    Entry closed = m_stack.takeLast();
    // The screen still coming in may be the one closed: nothing is held back for it any more.
    if (m_opening && closed.path == m_openingPath)
        screenShown();
    // The host and the stack listeners are told before the result is delivered, so a callback that
    // opens another screen starts from a stack without the closed one.
    Q_EMIT popRequested();
    Q_EMIT stackChanged();
    deliver(closed, plain(result));
    return true;
}

bool AppRouter::back() { return pop(); }

bool AppRouter::canPop() const { return m_stack.size() > 1; }

void AppRouter::setHostReportsShown(bool reports)
{
    if (m_hostReportsShown == reports)
        return;
    m_hostReportsShown = reports;
    // Once the host stops reporting, nobody would end a pending opening, so it is released here
    // rather than left to the timer.
    if (!reports)
        screenShown();
    Q_EMIT openingChanged();
}

// Reached from the host, the timer, pop() and setHostReportsShown(). Repeated or late calls do no
// harm: the timer is stopped each time, but the signal is sent just when the flag changes.
void AppRouter::screenShown()
{
    m_openingLimit->stop();
    if (!m_opening)
        return;
    m_opening = false;
    Q_EMIT openingChanged();
}

// Listeners of the signal come first, then the C++ callback, then the JavaScript one. An entry
// carries at most one of the two callbacks, because each public way in fills one and leaves the
// other empty. Back and replace deliver an invalid QVariant, so handlers must accept a missing
// result.
void AppRouter::deliver(Entry &entry, const QVariant &result)
{
    Q_EMIT resultReady(entry.id, result);
    if (entry.callback)
        entry.callback(result);
    if (entry.jsCallback.isCallable()) {
        // A router not tied to a QML engine gives null here, and the handler is then called with
        // undefined instead of the result.
        QJSEngine *engine = qjsEngine(this);
        const QJSValue value = engine ? engine->toScriptValue(result) : QJSValue();
        // An exception thrown in the script comes back as an error value, not as a C++ exception,
        // so it is logged and the closing or replacing carries on.
        const QJSValue outcome = entry.jsCallback.call({value});
        if (outcome.isError())
            qCWarning(lcUi).noquote() << QStringLiteral("Error: result handler failed: ") + outcome.toString();
    }
}

QString AppRouter::currentPath() const { return m_stack.isEmpty() ? QString() : m_stack.constLast().path; }

QString AppRouter::currentName() const { return m_stack.isEmpty() ? QString() : m_stack.constLast().name; }

QVariant AppRouter::currentArgument() const { return m_stack.isEmpty() ? QVariant() : m_stack.constLast().argument; }

QVariant AppRouter::argumentValue(const QVariant &argument, const QString &key) const
{
    return recordFieldValue(argument, key);
}

int AppRouter::depth() const { return int(m_stack.size()); }

QStringList AppRouter::stackPaths() const
{
    QStringList paths;
    for (const Entry &entry : m_stack)
        paths.append(entry.path);
    return paths;
}

AppRouter *AppRouter::create(QQmlEngine *engine, QJSEngine *) { return provideToQml(s_instance, engine); }
