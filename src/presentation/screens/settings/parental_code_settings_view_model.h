#pragma once
// The parental code's own settings: changing and removing the code (each after the
// current code was given, in DialogParental), resetting a forgotten code with the
// active account's provider password, and the idle time that locks the session again.
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AuthLocale;
class CatyBloc;
class ParentalSession;
class SharedPreferService;
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")
Q_MOC_INCLUDE("logic/cubits/parental/parental_session.h")
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")
Q_MOC_INCLUDE("repository/locale/auth_locale.h")

/// @brief Change, removal and reset of the parental code, for SettingsScreen.
class ParentalCodeSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(AuthLocale *accounts MEMBER m_accounts NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(CatyBloc *caty MEMBER m_caty NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(ParentalSession *session MEMBER m_session NOTIFY dependenciesChanged FINAL)
    /// The active account has a code (known after refresh()).
    Q_PROPERTY(bool hasCode READ hasCode NOTIFY hasCodeChanged FINAL)
    /// A password is being checked, or a change is being saved.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)

public:
    explicit ParentalCodeSettingsViewModel(QObject *parent = nullptr);

    SharedPreferService *prefs() const { return m_prefs; }
    /// Follows the code of the active account from then on.
    void setPrefs(SharedPreferService *prefs);
    bool hasCode() const { return m_hasCode; }
    bool busy() const { return m_busy; }

    /// Asks the preferences whether the active account has a code.
    Q_INVOKABLE void refresh();
    /// Clearing the catalogue was chosen: clearAsked tells whether the code is asked first.
    Q_INVOKABLE void askClear();
    /// Makes code the account's code (the current one was given before). done("code_changed").
    Q_INVOKABLE void changeCode(const QString &code);
    /// Removes the code (the current one was given before). done("code_removed").
    Q_INVOKABLE void removeCode();
    /// Checks the active account's provider password against the stored one, behind an
    /// attempt limit of its own; passwordChecked tells the answer.
    Q_INVOKABLE void checkPassword(const QString &password);
    /// After a right password: removes the code and unlocks every category of the account.
    /// done("code_reset").
    Q_INVOKABLE void resetCode();

Q_SIGNALS:
    void dependenciesChanged();
    void hasCodeChanged();
    void busyChanged();
    /// The work is done; key names the message to show ("action_failed" when it failed).
    void done(const QString &key);
    /// waitSeconds > 0: refused without a check, attempts are locked out that long.
    void passwordChecked(bool ok, int waitSeconds);
    void clearAsked(bool needsCode);

private:
    void setBusy(bool busy);
    void setHasCode(bool has);

    QPointer<SharedPreferService> m_prefs;
    QPointer<AuthLocale> m_accounts;
    QPointer<CatyBloc> m_caty;
    QPointer<ParentalSession> m_session;
    bool m_hasCode = false;
    bool m_busy = false;
    QString m_passwordGivenFor; // the account whose password was given, until the reset
};
