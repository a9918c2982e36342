#include "presentation/screens/user/splash_view_model.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "presentation/screens/user/sign_in_rules.h"

SplashViewModel::SplashViewModel(QObject *parent)
    : AuthListener(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_cancelled || m_navigated)
            return;
        m_navigated = true;
        Q_EMIT navigate(m_route);
    });
}

void SplashViewModel::setWaitMs(int ms)
{
    if (m_waitMs == ms)
        return;
    m_waitMs = ms;
    Q_EMIT waitMsChanged();
}

void SplashViewModel::start()
{
    if (m_started || !auth())
        return;
    m_started = true;
    if (SettingsCubit *cubit = settings()) {
        // Both the server settings and the stored device type must be in before the
        // decision: on a first start the device check is what makes this a big screen.
        connect(cubit, &SettingsCubit::stateChanged, this, [this] {
            ++m_settingsAnswers;
            decide();
        });
        cubit->getSettings();
        cubit->checkDevice();
    }
    if (auth()->loading()) {
        m_waitingForSwitch = true;
        return;
    }
    askForUser();
}

void SplashViewModel::cancel()
{
    m_cancelled = true;
    m_timer.stop();
}

void SplashViewModel::askForUser()
{
    m_asked = true;
    auth()->getUser();
}

void SplashViewModel::onAuthStateChanged()
{
    if (!m_started || m_cancelled || !auth())
        return;
    const auto status = auth()->status();
    if (m_waitingForSwitch) {
        if (status == AuthBloc::Status::Loading)
            return;
        m_waitingForSwitch = false;
        askForUser();
        return;
    }
    if (!m_asked || m_answer != -1)
        return;
    // Only the first conclusive answer counts; later ones (a login finishing elsewhere
    // during the wait) change nothing, so at most one screen is opened.
    if (status == AuthBloc::Status::Success || status == AuthBloc::Status::Failed) {
        m_answer = int(status);
        decide();
    }
}

void SplashViewModel::decide()
{
    if (m_answer == -1 || !m_route.isEmpty() || m_cancelled)
        return;
    SettingsCubit *cubit = settings();
    if (cubit && (m_settingsAnswers < 2 || !cubit->settingsLoaded()))
        return;
    m_route = SignInRules::splashRoute(m_answer == int(AuthBloc::Status::Success), cubit && cubit->isTV(),
                                       cubit && cubit->showOffers());
    Q_EMIT routeChanged();
    m_timer.start(m_waitMs);
}

void PickPlatformViewModel::choose(bool bigScreen)
{
    if (SettingsCubit *cubit = settings())
        cubit->updateDevice(bigScreen);
    Q_EMIT navigate(bigScreen ? QStringLiteral("register-tv") : QStringLiteral("register"));
}
