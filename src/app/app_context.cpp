#include "app/app_context.h"

#include "helpers/constants.h"
#include "repository/locale/auth_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "app/my_app.h"
#include "helpers/qml_provided.h"
#include "helpers/window_helper.h"

#include <QJSEngine>
#include <QQuickWindow>

AppContext *AppContext::s_instance = nullptr;

AppContext::AppContext(MyApp &app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    if (!s_instance)
        s_instance = this;
}

AppContext::~AppContext()
{
    if (s_instance == this)
        s_instance = nullptr;
}

QObject *AppContext::holder(const QString &key) const
{
    QObject *object = m_app.holders().get(key);
    // The root owns its holders for the whole run; QML only borrows them.
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

QObject *AppContext::accounts() const
{
    QObject *store = &m_app.authLocale();
    // The root owns the store for the whole run; QML only borrows it.
    QQmlEngine::setObjectOwnership(store, QQmlEngine::CppOwnership);
    return store;
}

QObject *AppContext::prefs() const
{
    QObject *store = &m_app.prefs();
    QQmlEngine::setObjectOwnership(store, QQmlEngine::CppOwnership);
    return store;
}

QObject *AppContext::auth() const { return holder(QStringLiteral("auth")); }
QObject *AppContext::download() const { return holder(QStringLiteral("download")); }
QObject *AppContext::settings() const { return holder(QStringLiteral("settings")); }
QObject *AppContext::watching() const { return holder(QStringLiteral("watching")); }
QObject *AppContext::favorites() const { return holder(QStringLiteral("favorites")); }
QObject *AppContext::caty() const { return holder(QStringLiteral("caty")); }
QObject *AppContext::catchup() const { return holder(QStringLiteral("catchup")); }

Localisation *AppContext::localisation() const
{
    return &m_app.localisation();
}

QString AppContext::appName() const
{
    return constants::kAppName;
}

QString AppContext::fontFamily() const
{
    return m_app.fontFamily();
}

QStringList AppContext::listStreams() const
{
    return constants::listStreams;
}

QStringList AppContext::listLanguage() const
{
    return constants::listLanguage;
}

QStringList AppContext::listLocales() const
{
    return constants::listLocales;
}

void AppContext::goFullScreen(bool full) const
{
    ::goFullScreen(m_app.window(), full);
}

void AppContext::changeDeviceOrientTV(bool landscape) const
{
    ::changeDeviceOrientTV(landscape);
}

AppContext *AppContext::create(QQmlEngine *engine, QJSEngine *)
{
    return provideToQml(s_instance, engine);
}
