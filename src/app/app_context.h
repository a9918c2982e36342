#pragma once
// The one door from QML to the application root: the seven state holders, the
// localisation, the program's constants and the window helpers.
#include "app/holder_registry.h"
#include "app/localisation.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class MyApp;
class MediaSessions;
Q_MOC_INCLUDE("player/mpris/media_sessions.h")
class Localisation;
class QQmlEngine;
class QJSEngine;

// Q_PROPERTY lines made from the holder lists: moc expands the macro like the compiler does.
#define TAVOLIN_APP_PROPERTY(Type, name) Q_PROPERTY(Type *name READ name CONSTANT FINAL)

/// @brief QML singleton `App`: state holders (made on first lookup), language, constants, window helpers.
class AppContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    // App.auth, App.download, App.settings, ...: each state holder by its own type.
    TAVOLIN_STATE_HOLDERS(TAVOLIN_APP_PROPERTY)
    // App.accounts (the saved accounts, for the users page and the phone sign-in) and
    // App.prefs (the preferences, for the home screen's first-download check), the
    // catalogue stores the browsing screens read their lists from, App.iptv (the guide
    // card) and App.watchingStore (the continue-watching entries, for the players' resume offer).
    TAVOLIN_SHARED_STORES(TAVOLIN_APP_PROPERTY)
    Q_PROPERTY(Localisation *localisation READ localisation CONSTANT FINAL)
    // The pages' players join it through their MediaSession, for the desktop's media controls.
    Q_PROPERTY(MediaSessions *mediaSessions READ mediaSessions CONSTANT FINAL)
    Q_PROPERTY(QString appName READ appName CONSTANT FINAL)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)
    Q_PROPERTY(QStringList listStreams READ listStreams CONSTANT FINAL)
    Q_PROPERTY(QStringList listLanguage READ listLanguage CONSTANT FINAL)
    Q_PROPERTY(QStringList listLocales READ listLocales CONSTANT FINAL)
public:
    explicit AppContext(MyApp &app, QObject *parent = nullptr);
    ~AppContext() override;

#define TAVOLIN_APP_ACCESSOR(Type, name) Type *name() const;
    TAVOLIN_STATE_HOLDERS(TAVOLIN_APP_ACCESSOR)
    TAVOLIN_SHARED_STORES(TAVOLIN_APP_ACCESSOR)
#undef TAVOLIN_APP_ACCESSOR
    Localisation *localisation() const;
    MediaSessions *mediaSessions() const;
    QString appName() const;
    QString fontFamily() const;
    QStringList listStreams() const;
    QStringList listLanguage() const;
    QStringList listLocales() const;

    Q_INVOKABLE void goFullScreen(bool full) const;
    Q_INVOKABLE void changeDeviceOrientTV(bool landscape) const;

    static AppContext *create(QQmlEngine *, QJSEngine *);

private:
    MyApp &m_app;
    static AppContext *s_instance;
};

#undef TAVOLIN_APP_PROPERTY
