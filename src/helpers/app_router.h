#pragma once
// The one route table of the program and the stack of open screens.
//
// Screens open each other by route name (or path) in three ways: on top of the
// current screen (push), in place of it (replace), or replacing the whole stack
// with a location (go). The router keeps the stack; the root window's StackView
// follows it through the *Requested signals, so the stack can be driven and
// checked from C++ without a window.
//
// Two routes start the history afresh whichever way they are opened: "/" (a new
// start, after signing out or switching account) and "welcome" (signed in). Back
// never leads from them into a sign-in screen, the introduction or the users page
// of the session before.
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"
#include "repository/models/video_live_model.h"
#include "repository/models/video_serie_model.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;
class QTimer;

/// How a route treats the value handed over when it is opened.
enum class RouteArgument {
    None, ///< no argument
    Movie, ///< a ChannelMovie (a map is read into one; anything else gives an empty record)
    Serie, ///< a ChannelSerie (same rules as Movie)
    VideoLive, ///< a VideoLiveModel; the route does not open without one
    VideoSerie, ///< a VideoSerieModel; without one the page closes itself at once
};

/// The record a page was opened with: the record itself when the value holds
/// one (shared, not copied), a map read into the record, or an empty record.
template <class R> R routeArgument(const QVariant &argument)
{
    if (argument.metaType() == QMetaType::fromType<R>())
        return *static_cast<const R *>(argument.constData());
    if constexpr (requires(const QVariantMap &map) { R::fromJson(map); }) {
        if (argument.typeId() == QMetaType::QVariantMap) {
            try {
                return R::fromJson(argument.toMap());
            } catch (const std::exception &) {
                return R{};
            }
        }
    }
    return R{};
}

/// One row of the route table.
struct RouteDefinition {
    QString path; ///< "/full-live"
    QString name; ///< "full-live"; empty for "/"
    QString screen; ///< the QML component (file name without ".qml") that the route opens
    RouteArgument argument = RouteArgument::None;
    /// Opening it, whichever way, starts the history again: the screens beneath are dropped.
    bool startsHistory = false;
};

/// @brief Route table and screen stack: push, replace, go, pop with results handed back to the opener.
class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentPath READ currentPath NOTIFY stackChanged FINAL)
    Q_PROPERTY(QString currentName READ currentName NOTIFY stackChanged FINAL)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged FINAL)
    /// The argument the top screen was opened with (a typed record), invalid for routes without one.
    Q_PROPERTY(QVariant currentArgument READ currentArgument NOTIFY stackChanged FINAL)
    /// A screen opened on top (or in place) is still coming in: opening it again is ignored
    /// until the host reports it shown, so an OK pressed twice or a double click opens one screen.
    Q_PROPERTY(bool opening READ opening NOTIFY openingChanged FINAL)
    /// Set by a host whose screen changes take time and which reports their end through
    /// screenShown(); only then are opens held back while a screen comes in.
    Q_PROPERTY(bool hostReportsShown READ hostReportsShown WRITE setHostReportsShown NOTIFY openingChanged FINAL)
public:
    /// Reads the value handed to a route into the screen's argument; nothing means "no valid argument".
    using ArgumentConverter = std::function<std::optional<QVariant>(const QVariant &extra)>;
    /// Tells whether the screen with this component name has been built into the program.
    using ScreenLookup = std::function<bool(const QString &screen)>;
    using ResultCallback = std::function<void(const QVariant &result)>;

    static constexpr const char *kNotFoundScreen = "NotFoundPage";
    static constexpr const char *kBlankScreen = "BlankPage";
    /// A host that never reports its screen shown does not block the router for longer than this.
    static constexpr int kOpeningLimitMs = 1500;

    // No default constructor: QML must take the root's instance through create(), not make its own.
    explicit AppRouter(QObject *parent);
    ~AppRouter() override;

    /// The route table: 25 routes, starting at "/".
    static const QList<RouteDefinition> &appRouter();
    /// The route for a name ("live") or a path ("/live"); nothing when none matches.
    static std::optional<RouteDefinition> find(const QString &nameOrPath);

    /// Replaces the generic reading of a route's argument (the typed records hook in here).
    void setArgumentConverter(const QString &path, ArgumentConverter converter);
    /// Where screens come from; by default the program's own QML module.
    void setScreenLookup(ScreenLookup lookup);
    static QUrl screenUrl(const QString &screen);

    /// Opens "/" as the only screen.
    Q_INVOKABLE void start();
    /// Opens a route on top of the current screen. Returns the request id (-1 when nothing opened);
    /// onResult (a function) is called with the screen's result when it closes.
    Q_INVOKABLE int push(const QString &route, const QVariant &argument = QVariant(),
                         const QJSValue &onResult = QJSValue());
    int push(const QString &route, const QVariant &argument, ResultCallback onResult);
    /// Opens a route in place of the current screen (whose opener gets an empty result).
    Q_INVOKABLE int replace(const QString &route, const QVariant &argument = QVariant(),
                            const QJSValue &onResult = QJSValue());
    /// Replaces the whole stack with the screen at this location.
    Q_INVOKABLE void go(const QString &location, const QVariant &argument = QVariant());
    /// Closes the top screen and hands `result` to its opener. False when it is the only screen.
    Q_INVOKABLE bool pop(const QVariant &result = QVariant());
    /// Back key: the same as pop() without a result.
    Q_INVOKABLE bool back();
    Q_INVOKABLE bool canPop() const;
    /// The host's screen change has finished (its transition is over).
    Q_INVOKABLE void screenShown();
    bool opening() const { return m_opening; }
    bool hostReportsShown() const { return m_hostReportsShown; }
    void setHostReportsShown(bool reports);

    QString currentPath() const;
    QString currentName() const;
    int depth() const;
    QVariant currentArgument() const;
    /// The field under a record key ("name", "stream_id", ...) of a route argument,
    /// for pages written in QML; invalid when the argument holds no such field.
    Q_INVOKABLE QVariant argumentValue(const QVariant &argument, const QString &key) const;
    /// Paths of the open screens, bottom first.
    QStringList stackPaths() const;
    using QObject::receivers;

    static AppRouter *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    // For the StackView host: the component to show and its initial properties.
    void pushRequested(const QUrl &component, const QVariantMap &properties);
    void replaceRequested(const QUrl &component, const QVariantMap &properties);
    void stackReplaceRequested(const QUrl &component, const QVariantMap &properties);
    void popRequested();
    /// A screen opened with `requestId` has closed with `result`.
    void resultReady(int requestId, const QVariant &result);
    void stackChanged();
    void openingChanged();

private:
    enum class Way { Push, Replace, Go };
    struct Entry {
        int id = 0;
        QString path;
        QString name;
        QVariant argument;
        QJSValue jsCallback;
        ResultCallback callback;
    };
    struct Target {
        QString path;
        QString name;
        QUrl component;
        QVariantMap properties;
        QVariant argument;
        bool closeAtOnce = false;
        bool startsHistory = false;
    };
    std::optional<Target> resolve(const QString &route, const QVariant &argument) const;
    int open(Way way, const QString &route, const QVariant &argument, QJSValue jsCallback, ResultCallback callback);
    void deliver(Entry &entry, const QVariant &result);

    QList<Entry> m_stack;
    QHash<QString, ArgumentConverter> m_converters;
    ScreenLookup m_screenLookup;
    int m_nextId = 1;
    bool m_opening = false;
    QString m_openingPath; // the screen coming in: opening it again is ignored meanwhile
    bool m_hostReportsShown = false;
    QTimer *m_openingLimit = nullptr;
    static AppRouter *s_instance;
};
