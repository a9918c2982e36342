#include "app/my_app.h"
#include "app/single_instance.h"
#include "repository/db/sql_db.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>
#include <cstdio>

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

    // Before anything touches the database: a second start on the same data
    // shows the running window and leaves.
    SingleInstance instance(SqlDb::defaultFolder());
    if (instance.claim() == SingleInstance::Claim::Running) {
        std::fprintf(stderr, "%s\n", SingleInstance::kRunningLine);
        return 0;
    }

    MyApp root;
    QObject::connect(&instance, &SingleInstance::raiseRequested, &root,
                     [&root] { SingleInstance::raise(root.window()); });
    if (!root.start())
        return 1;
    return app.exec();
}
