#include "app/command_line.h"
#include "app/event_loop_wait.h"
#include "app/my_app.h"
#include "app/shutdown_signals.h"
#include "app/single_instance.h"
#include "app/playlist_start.h"
#include "repository/models/playlist_account.h"
#include "demo/demo_mode.h"
#include "helpers/logging.h"
#include "helpers/toasts.h"
#include "repository/db/sql_db.h"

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
    // From here a log-out, a shutdown, Ctrl+C or a closed terminal ends the program as
    // closing its window does: everything below is taken down in order on the way out.
    ShutdownSignals shutdown;
    QObject::connect(&shutdown, &ShutdownSignals::shutdownRequested, &app, [] { QCoreApplication::quit(); });

    // Before anything touches the database: a second start on the same data
    // shows the running window and leaves.
    SingleInstance instance(SqlDb::defaultFolder());
    // A playlist opened from a file manager while the program runs opens in that one.
    instance.setHandOver(options.playlist);
    if (instance.claim() == SingleInstance::Claim::Running) {
        std::fprintf(stderr, "%s\n", SingleInstance::kRunningLine);
        if (!options.playlist.isEmpty())
            std::fprintf(stderr, "The playlist was handed to it.\n");
        return 0;
    }

    MyApp root;
    if (!options.interfaceSize.isEmpty())
        root.setInterfaceSizeForThisRun(options.interfaceSize);

    // The demo provider is served when asked for, and on any run where its account is
    // saved, so that account works like any other: chosen later, or still the active
    // one when the program is next started without --demo.
    std::unique_ptr<DemoMode> demo;
    bool demoShown = options.demo;
    const std::optional<UserModel> demoAccount = waitInEventLoop(DemoMode::savedAccount(&root.authLocale()));
    if (demoAccount)
        demoShown = demoShown || demoAccount->active == 1;
    if (options.demo || demoAccount) {
        demo = std::make_unique<DemoMode>();
        // The port of the saved account first: the addresses stored with its catalogue stay valid.
        const quint16 savedPort
            = demoAccount && demoAccount->serverInfo ? demoAccount->serverInfo->port.value_or(QString()).toUShort() : 0;
        if (!demo->start(savedPort != 0 ? savedPort : DemoMode::kPreferredPort)) {
            std::fprintf(stderr, "The demo provider cannot listen on 127.0.0.1\n");
            if (options.demo)
                return 1;
            demo.reset();
        }
    }
    if (demo) {
        // The splash screen must find the demo account active (with --demo) and on this
        // run's port: sign in before it opens.
        const bool ready = waitInEventLoop(options.demo ? demo->signIn(&root.authLocale(), &root.authApi())
                                                        : demo->follow(&root.authLocale()));
        if (shutdown.received())
            return ShutdownSignals::exitCodeFor(shutdown.received());
        if (!ready) {
            std::fprintf(stderr, "The demo account could not be signed in\n");
            if (options.demo)
                return 1;
        }
        if (demoShown) {
            QObject::connect(demo.get(), &DemoMode::mediaFailed, &root, [&root] {
                //: Shown when the demo starts on a machine without ffmpeg.
                root.toasts().showWarningToast(qtTrId("demo_no_media_title"), qtTrId("demo_no_media"),
                                               DemoMode::kNoMediaMessageMs);
            });
        }
    }

    if (!options.playlist.isEmpty()) {
        // The splash screen must find the playlist's account active, as with the demo.
        const bool activated = waitInEventLoop(PlaylistStart::activate(&root.authLocale(), options.playlist));
        if (shutdown.received())
            return ShutdownSignals::exitCodeFor(shutdown.received());
        if (!activated)
            std::fprintf(stderr, "The playlist could not be opened as an account\n");
    }

    QObject::connect(&instance, &SingleInstance::raiseRequested, &root,
                     [&root] { SingleInstance::raise(root.window()); });
    QObject::connect(&instance, &SingleInstance::playlistHanded, &root, [&root](const QString &playlist) {
        // Checked again here: the socket is this user's only, but what it carries is outside input.
        const QString why = PlaylistAccount::refusal(playlist);
        if (!why.isEmpty()) {
            qCWarning(lcApp).noquote() << "Error Playlist handed over: " + PlaylistAccount::maskedSource(playlist)
                                              + ": " + why;
            return;
        }
        PlaylistStart::activate(&root.authLocale(), playlist).then(&root, [&root](bool activated) {
            // Shown as a start with it would show it: the splash screen finds its account active.
            if (activated)
                root.router().go(QStringLiteral("/"));
        });
    });
    if (!root.start())
        return 1;
    if (demo) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        demo->prepareMedia(cache + QStringLiteral("/demo-media-1"));
    }
    // A signal that came during start-up found no event loop to end yet.
    if (shutdown.received())
        return ShutdownSignals::exitCodeFor(shutdown.received());
    const int code = app.exec();
    return shutdown.received() ? ShutdownSignals::exitCodeFor(shutdown.received()) : code;
}
