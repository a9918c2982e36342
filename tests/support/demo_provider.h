#pragma once
// What the standalone test provider serves, so the program can be run against
// it by hand. Each area adds its endpoints in setupDemoProvider().
#include "provider_accounts.h"

#include <memory>

/// @brief The tables behind the demo provider's endpoints (kept alive while it serves).
struct DemoProvider {
    std::shared_ptr<ProviderAccounts> accounts;
};

/// Installs every demo endpoint on provider: the account "demo" / "demo" and the server settings.
DemoProvider setupDemoProvider(TestProvider &provider);
