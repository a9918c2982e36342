// Standalone test provider: serves the demo account (and whatever the other
// areas add to setupDemoProvider) on 127.0.0.1 until killed.
//   tavolin-test-provider [--port N] [--offers]
// The server settings are at <base>/settings.json (TAVOLIN_SERVER_SETTINGS_URL).
#include "demo/demo_provider.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Returns 2 for a bad port and 1 when the provider cannot listen; otherwise it serves from the
// event loop.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Test IPTV provider on 127.0.0.1 (user demo, password demo)"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: a free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    parser.addOption(portOption);
    const QCommandLineOption offersOption(QStringLiteral("offers"),
                                          QStringLiteral("Server settings ask for the offers before signing in."));
    parser.addOption(offersOption);
    parser.process(app);
    bool ok = false;
    // ok is false for text such as "abc" or "-1". 70000 does parse, so the range is checked as
    // well: the later cast to quint16 would turn it into 4464.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "invalid port\n");
        return 2;
    }

    TestProvider provider;
    const DemoProvider demo = setupDemoProvider(provider, {}, true);
    // Set before the provider starts, so the first request already gets this answer.
    if (parser.isSet(offersOption))
        demo.accounts->setSettingsAnswer(
            ProviderResponse::json(R"({"is_demo":false,"show_offers":true,"admob_id":"","banner_android":"",)"
                                   R"("banner_ios":"","interstitial_android":"","interstitial_ios":""})"));
    if (!provider.start(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Printed after start(), when the address is known even if port 0 left the choice to the
    // system.
    std::printf("PROVIDER %s\n", qPrintable(provider.baseUrl()));
    std::printf("SETTINGS %s%s\n", qPrintable(provider.baseUrl()), ProviderAccounts::kSettingsPath);
    // Output to a pipe is buffered and exec() does not return while serving, so without the flush
    // a waiting script would not see the two lines.
    std::fflush(stdout);
    return app.exec();
}
