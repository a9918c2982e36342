#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Tavolin/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
