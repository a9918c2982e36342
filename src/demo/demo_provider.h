#pragma once
// What the demo provider serves: the program's --demo, the standalone
// tavolin-test-provider and the tests that want a whole provider. Each area
// adds its endpoints in setupDemoProvider().
#include "demo/provider_accounts.h"
#include "demo/provider_catalogue.h"
#include "demo/provider_guide.h"
#include "demo/provider_streams.h"

#include <memory>

/// @brief The tables behind the demo provider's endpoints (kept alive while it serves).
struct DemoProvider {
    std::shared_ptr<ProviderAccounts> accounts;
    /// The catalogue of the account "demo" (categories, streams, details, short guide).
    std::shared_ptr<ProviderCatalogue> catalogue;
    /// The whole programme guide of that catalogue ("/xmltv.php").
    std::shared_ptr<ProviderGuide> guide;
    /// The streams of the account "demo": every channel, movie and episode number plays
    /// the generated media (null when ffmpeg could not make them).
    std::shared_ptr<ProviderStreams> streams;
};

/// Installs every demo endpoint on provider: the account "demo" / "demo", the server
/// settings, and a generated catalogue of the given size for that account; with
/// streams, also the account's streams (their media are made with ffmpeg first).
DemoProvider setupDemoProvider(TestProvider &provider, CatalogueSize size = {}, bool withStreams = false);
