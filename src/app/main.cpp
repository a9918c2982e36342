#include "app/my_app.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

int main(int argc, char *argv[])
{
    // The video items draw through OpenGL: choose it before the first window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    // The preferences file is shared with the preferences store: same names, same file.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
    // libmpv refuses to start with a numeric locale other than "C".
    std::setlocale(LC_NUMERIC, "C");

    MyApp root;
    if (!root.start())
        return 1;
    return app.exec();
}
