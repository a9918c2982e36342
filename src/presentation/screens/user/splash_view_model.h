#pragma once
// The splash screen's work: start the checks, wait for their answers, choose
// the next screen and open it once, two seconds later.
#include "presentation/screens/user/auth_listener.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// @brief Starts the settings and account checks and names the one screen that follows the splash.
class SplashViewModel : public AuthListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int waitMs READ waitMs WRITE setWaitMs NOTIFY waitMsChanged FINAL)
    Q_PROPERTY(QString route READ route NOTIFY routeChanged FINAL)
public:
    static constexpr int kWaitMs = 2000;

    explicit SplashViewModel(QObject *parent = nullptr);

    int waitMs() const { return m_waitMs; }
    void setWaitMs(int ms);
    /// The chosen route; empty until the checks have answered.
    QString route() const { return m_route; }

    /// Starts the checks (once). An account switch that is still running is waited for
    /// first, so the check reads the account it made active.
    Q_INVOKABLE void start();
    /// The screen is going away: nothing is opened from now on.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void waitMsChanged();
    void routeChanged();

protected:
    void onAuthStateChanged() override;

private:
    void askForUser();
    void decide();

    QTimer m_timer;
    QString m_route;
    int m_waitMs = kWaitMs;
    int m_settingsAnswers = 0;
    bool m_started = false;
    bool m_waitingForSwitch = false;
    bool m_asked = false;
    bool m_cancelled = false;
    bool m_navigated = false;
    int m_answer = -1; // AuthBloc::Status of the conclusive answer
};

/// @brief The device-type choice: remembers the layout and names the sign-in screen for it.
class PickPlatformViewModel : public AuthListener {
    Q_OBJECT
    QML_ELEMENT
public:
    using AuthListener::AuthListener;
    /// Stores the layout and emits navigate() with "register-tv" or "register".
    Q_INVOKABLE void choose(bool bigScreen);
};
