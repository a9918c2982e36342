#pragma once
// The two sign-in screens: what they hold, when their button may log in, and
// how a full provider link is read.
#include "presentation/screens/user/account_list_model.h"
#include "presentation/screens/user/auth_listener.h"

#include <QtQml/qqmlregistration.h>

/// @brief Base of both sign-in screens: the four text holders, and which of them the
/// last press of the button found empty.
class SignInFields : public AuthListener {
    Q_OBJECT
    Q_PROPERTY(QString accountName READ accountName WRITE setAccountName NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString serverAddress READ serverAddress WRITE setServerAddress NOTIFY fieldsChanged FINAL)
    /// The fields ("accountName", "username", "password", "serverAddress") that kept the
    /// button from logging in because they are empty; a field leaves the list once typed in.
    Q_PROPERTY(QStringList missing READ missing NOTIFY missingChanged FINAL)
public:
    using AuthListener::AuthListener;

    QString accountName() const { return m_accountName; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    QString serverAddress() const { return m_serverAddress; }
    void setAccountName(const QString &value) { set(m_accountName, value); }
    void setUsername(const QString &value) { set(m_username, value); }
    void setPassword(const QString &value) { set(m_password, value); }
    void setServerAddress(const QString &value) { set(m_serverAddress, value); }
    QStringList missing() const { return m_missing; }

Q_SIGNALS:
    void fieldsChanged();
    void missingChanged();

protected:
    void clearFields();
    /// Marks the required fields that are empty; true when none is.
    bool requireFilled(const QStringList &required);
    void setMissing(const QStringList &missing);
    /// Sends the login with the values as given (no trimming).
    void sendRegister(const QString &username, const QString &password, const QString &server,
                      const QString &accountName, const QString &successRoute);

private:
    void set(QString &field, const QString &value);

    QString m_accountName;
    QString m_username;
    QString m_password;
    QString m_serverAddress;
    QStringList m_missing;
};

/// @brief The television sign-in screen: one form, all four fields required.
class RegisterTvViewModel : public SignInFields {
    Q_OBJECT
    QML_ELEMENT
public:
    using SignInFields::SignInFields;
    /// Logs in when every field is filled; false (and the empty ones marked) otherwise.
    Q_INVOKABLE bool submit();
};

/// @brief The phone sign-in screen: full link, Xtream fields or saved accounts.
class RegisterViewModel : public SignInFields {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Form form READ form WRITE setForm NOTIFY formChanged FINAL)
    Q_PROPERTY(AccountListModel *savedAccounts READ savedAccounts CONSTANT FINAL)
    /// The full link typed at the last press cannot be read as a provider link.
    Q_PROPERTY(bool linkUnreadable READ linkUnreadable NOTIFY linkUnreadableChanged FINAL)
public:
    enum Form { FullLink, Xtream, SavedAccounts };
    Q_ENUM(Form)

    explicit RegisterViewModel(QObject *parent = nullptr);

    Form form() const { return m_form; }
    /// Shows a form and empties all four text holders.
    void setForm(Form form);
    AccountListModel *savedAccounts() { return &m_saved; }
    bool linkUnreadable() const { return m_linkUnreadable; }

    /// Reads the saved accounts (the saved-accounts choice appears when there are any).
    Q_INVOKABLE void load();
    /// The button: logs in by the rules of the current form; false when nothing was sent.
    Q_INVOKABLE bool submit();
    /// Switches to a saved account at once.
    Q_INVOKABLE void loginSaved(int row);

Q_SIGNALS:
    void formChanged();
    void linkUnreadableChanged();

private:
    void setLinkUnreadable(bool unreadable);

    Form m_form = Xtream;
    AccountListModel m_saved;
    bool m_linkUnreadable = false;
    QString m_checkedLink;
};
