/*
 * Installs the account tables on the given provider and registers the one sign-in "demo" / "demo".
 */
#include "demo_provider.h"

DemoProvider setupDemoProvider(TestProvider &provider)
{
    DemoProvider demo;
    demo.accounts = installProviderAccounts(provider);
    ProviderAccount account;
    account.username = QStringLiteral("demo");
    account.password = QStringLiteral("demo");
    demo.accounts->add(account);
    return demo;
}
