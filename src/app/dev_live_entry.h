#pragma once
// A developer's way onto the full-screen live player before the live TV screen
// exists: started with --dev-live-player, the program opens "full-live" with the
// active account's whole channel list as soon as the home screen is shown.
class MyApp;

namespace dev {

inline constexpr const char *kLivePlayerArgument = "--dev-live-player";

/// Opens the live player once over the home screen, with every live channel of the account.
void openLivePlayerOnHome(MyApp &app);

} // namespace dev
