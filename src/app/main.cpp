#include "app/command_line.h"
#include "app/my_app.h"
#include "app/single_instance.h"
#include "app/playlist_start.h"
#include "demo/demo_mode.h"
#include "helpers/toasts.h"
#include "repository/db/sql_db.h"

#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

namespace {
void nameTheProgram()
{
    // The preferences file is shared with the preferences store: same names, same file.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
}

// Help, version and a wrong command line answer without a window (and without a display).
int answerWithoutWindow(int argc, char *argv[], CommandLine::Outcome outcome, const QString &text)
{
    QCoreApplication app(argc, argv);
    std::FILE *out = outcome == CommandLine::Outcome::Done ? stdout : stderr;
    std::fputs(qPrintable(text), out);
    return outcome == CommandLine::Outcome::Done ? 0 : CommandLine::kErrorExitCode;
}
} // namespace

int main(int argc, char *argv[])
{
    nameTheProgram();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    StartOptions options;
    QString answer;
    const CommandLine::Outcome outcome = CommandLine::parse(arguments, &options, &answer);
    if (outcome != CommandLine::Outcome::Run)
        return answerWithoutWindow(argc, argv, outcome, answer);
    CommandLine::applyDataFolder(options);

    // The video items draw through OpenGL: choose it before the first window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    nameTheProgram();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Tavolin/assets/images/icon.png")));
    // Desktop shells match the window to its launcher by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavolin"));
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
    if (!options.interfaceSize.isEmpty())
        root.setInterfaceSizeForThisRun(options.interfaceSize);

    std::unique_ptr<DemoMode> demo;
    if (options.demo) {
        demo = std::make_unique<DemoMode>();
        if (!demo->start()) {
            std::fprintf(stderr, "The demo provider cannot listen on 127.0.0.1\n");
            return 1;
        }
        // The splash screen must find the demo account active: sign in before it opens.
        bool signedIn = false;
        QEventLoop wait;
        demo->signIn(&root.authLocale(), &root.authApi()).then(&wait, [&](bool ok) {
            signedIn = ok;
            wait.quit();
        });
        wait.exec();
        if (!signedIn) {
            std::fprintf(stderr, "The demo account could not be signed in\n");
            return 1;
        }
        QObject::connect(demo.get(), &DemoMode::mediaFailed, &root, [&root] {
            //: Shown when the demo starts on a machine without ffmpeg.
            root.toasts().showWarningToast(qtTrId("demo_no_media_title"), qtTrId("demo_no_media"),
                                           DemoMode::kNoMediaMessageMs);
        });
    }

    if (!options.playlist.isEmpty()) {
        // The splash screen must find the playlist's account active, as with the demo.
        bool activated = false;
        QEventLoop wait;
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        PlaylistStart::activate(&root.authLocale(), options.playlist).then(&wait, [&](bool ok) {
            activated = ok;
            wait.quit();
        });
        wait.exec();
        if (!activated)
            std::fprintf(stderr, "The playlist could not be opened as an account\n");
    }

    QObject::connect(&instance, &SingleInstance::raiseRequested, &root,
                     [&root] { SingleInstance::raise(root.window()); });
    if (!root.start())
        return 1;
    if (demo) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        demo->prepareMedia(cache + QStringLiteral("/demo-media-1"));
    }
    return app.exec();
}
