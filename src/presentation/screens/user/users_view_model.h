#pragma once
// The users page: every saved account, switching to one, deleting one with its
// downloaded catalogue, and where the add card leads.
#include "presentation/screens/user/account_list_model.h"
#include "presentation/screens/user/auth_listener.h"

#include <QtQml/qqmlregistration.h>

/// @brief Saved accounts of the users page and what can be done with them.
class UsersViewModel : public AuthListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccountListModel *model READ model CONSTANT FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)
public:
    explicit UsersViewModel(QObject *parent = nullptr);

    AccountListModel *model() { return &m_model; }
    /// False while the accounts are being read.
    bool loaded() const { return m_loaded; }

    /// Reads all saved accounts again.
    Q_INVOKABLE void reload();
    /// The page is on screen, first or again on top of another screen: reads the accounts
    /// unless they were read since the page was last covered.
    Q_INVOKABLE void shown();
    /// Another screen covers the page: what it shows may change meanwhile (an account added
    /// through the sign-in screen, another one made active).
    Q_INVOKABLE void covered();
    /// Deletes the account's row, then its lives, movies and series and categories, then reloads.
    /// Its continue-watching rows and its parental code stay.
    Q_INVOKABLE void remove(int row);
    /// Switches to the account and emits navigate("/") at once: the splash screen waits
    /// for the switch to finish before it reads the active account.
    Q_INVOKABLE void login(int row);
    /// The sign-in screen of the current layout.
    Q_INVOKABLE QString addRoute() const;

Q_SIGNALS:
    void loadedChanged();

private:
    void setLoaded(bool loaded);

    AccountListModel m_model;
    bool m_loaded = false;
    bool m_fresh = false; // read since the page was last covered
    quint64 m_readSerial = 0; // only the latest read fills the list
};

/// @brief The introduction screens: which of the four offer cards is chosen.
class IntroViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged FINAL)
    Q_PROPERTY(int highlighted READ highlighted CONSTANT FINAL)
    Q_PROPERTY(int offerCount READ offerCount CONSTANT FINAL)
public:
    using QObject::QObject;
    int chosen() const { return m_chosen; }
    int highlighted() const { return 1; }
    int offerCount() const { return 4; }
    /// Makes the card the chosen one; out-of-range positions are ignored.
    Q_INVOKABLE void choose(int index);

Q_SIGNALS:
    void chosenChanged();

private:
    int m_chosen = -1;
};
