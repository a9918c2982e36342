#pragma once
// QML singletons whose one instance is made and owned by C++ (MyApp): the
// engine must neither create another nor delete this one.
#include <QJSEngine>
#include <QQmlEngine>

template <class T> T *provideToQml(T *instance, QQmlEngine *engine)
{
    if (!instance) {
        if (engine)
            engine->throwError(QStringLiteral("%1 is not available before the application root exists")
                                   .arg(QLatin1String(T::staticMetaObject.className())));
        return nullptr;
    }
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}
