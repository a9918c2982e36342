#include "app/app_context.h"

#include "helpers/constants.h"
#include "app/my_app.h"
#include "helpers/qml_provided.h"
#include "helpers/window_helper.h"
#include "player/mpris/media_sessions.h"

#include <QJSEngine>
#include <QQuickWindow>

AppContext *AppContext::s_instance = nullptr;

AppContext::AppContext(MyApp &app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // The first context wins; one built while it lives leaves the pointer alone.
    if (!s_instance)
        s_instance = this;
}

AppContext::~AppContext()
{
    if (s_instance == this)
        s_instance = nullptr;
}

namespace {
// The root owns its holders and stores for the whole run; QML only borrows them.
template <class T> T *lend(T *object)
{
    // Unmarked, a parentless object returned by an invokable could be deleted by the JavaScript
    // garbage collector. Null passes through unchanged.
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
} // namespace

#define TAVOLIN_HOLDER_ACCESSOR(Type, name)                                                                            \
    Type *AppContext::name() const { return lend(m_app.holder<Type>()); }
TAVOLIN_STATE_HOLDERS(TAVOLIN_HOLDER_ACCESSOR)
#undef TAVOLIN_HOLDER_ACCESSOR

#define TAVOLIN_STORE_ACCESSOR(Type, name)                                                                             \
    Type *AppContext::name() const { return lend(m_app.store<Type>()); }
TAVOLIN_SHARED_STORES(TAVOLIN_STORE_ACCESSOR)
#undef TAVOLIN_STORE_ACCESSOR

Localisation *AppContext::localisation() const { return &m_app.localisation(); }

MediaSessions *AppContext::mediaSessions() const { return lend(&m_app.mediaSessions()); }

QString AppContext::appName() const { return constants::kAppName; }

QString AppContext::fontFamily() const { return m_app.fontFamily(); }

QStringList AppContext::listStreams() const { return constants::listStreams; }

QStringList AppContext::listLanguage() const { return constants::listLanguage; }

QStringList AppContext::listLocales() const { return constants::listLocales; }

void AppContext::goFullScreen(bool full) const { ::goFullScreen(m_app.window(), full); }

// Without the leading :: this would call itself endlessly.
void AppContext::changeDeviceOrientTV(bool landscape) const { ::changeDeviceOrientTV(landscape); }

AppContext *AppContext::create(QQmlEngine *engine, QJSEngine *) { return provideToQml(s_instance, engine); }
