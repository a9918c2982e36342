#include "demo/demo_provider.h"
#include "demo/provider_playlists.h"

#include <QDebug>

DemoProvider setupDemoProvider(TestProvider &provider, CatalogueSize size, bool withStreams)
{
    DemoProvider demo;
    demo.accounts = installProviderAccounts(provider);
    ProviderAccount account;
    account.username = QStringLiteral("demo");
    account.password = QStringLiteral("demo");
    demo.accounts->add(account);

    // The login path checks the credentials, then hands each catalogue action on.
    demo.catalogue = std::make_shared<ProviderCatalogue>(size, account.username, account.password);
    const std::weak_ptr<ProviderCatalogue> catalogue = demo.catalogue;
    for (const char *action : {"get_live_categories", "get_vod_categories", "get_series_categories", "get_live_streams",
                               "get_vod_streams", "get_series", "get_vod_info", "get_series_info", "get_short_epg",
                               "get_simple_data_table"}) {
        demo.accounts->onAction(QString::fromLatin1(action), [catalogue](const ProviderRequest &request) {
            if (const auto source = catalogue.lock())
                return source->answer(request);
            return ProviderResponse::json("[]", 503);
        });
    }
    demo.guide = std::make_shared<ProviderGuide>(*demo.catalogue);
    const std::weak_ptr<ProviderGuide> guide = demo.guide;
    provider.route(QString::fromLatin1(ProviderGuide::kPath), [guide](const ProviderRequest &request) {
        if (const auto source = guide.lock())
            return source->answer(request);
        return ProviderResponse::text("unavailable", "text/plain", 503);
    });
    // The same catalogue as a playlist, for playlist accounts.
    ProviderPlaylists::install(provider, demo.catalogue);
    if (!withStreams)
        return demo;
    // Streams, so that channels, movies and episodes can be played by hand.
    demo.streams = std::make_shared<ProviderStreams>(provider, account.username, account.password);
    QString error;
    if (!demo.streams->prepare(&error)) {
        qWarning().noquote() << "demo provider: no streams:" << error;
        demo.streams.reset();
    }
    return demo;
}
