#pragma once
// Whether the rows of an account's locked categories are behind the parental code
// right now. The stores read it on the database thread for every list they hand
// out; the preferences (which accounts have a code) and the session (unlocked or
// not) set it on the UI thread. A mutex keeps the two sides apart.
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

/// @brief The parental lock as the stores see it: which accounts have a code, which one is unlocked.
class ParentalLock {
public:
    /// True when the rows of account's locked categories are to be left out: the account
    /// has a code and the session is not unlocked for it. Until the preferences have said
    /// which accounts have a code, every account counts as having one.
    bool hidesLocked(const QString &account) const;
    /// True while the session is unlocked for account.
    bool isUnlocked(const QString &account) const;

    /// The accounts that have a code, as read from the preferences.
    void setAccountsWithCode(const QStringList &accounts);
    void setHasCode(const QString &account, bool hasCode);
    bool hasCode(const QString &account) const;

    /// Opens the locked rows of account for the session (and closes any other's).
    void unlock(const QString &account);
    /// Locks every account again.
    void lock();

private:
    mutable QMutex m_mutex;
    bool m_codesKnown = false;
    QSet<QString> m_withCode;
    QString m_unlocked;
    bool m_isUnlocked = false;
};
