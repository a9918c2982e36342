#include "repository/db/parental_lock.h"

#include <QMutexLocker>

bool ParentalLock::hidesLocked(const QString &account) const
{
    const QMutexLocker guard(&m_mutex);
    if (m_codesKnown && !m_withCode.contains(account))
        return false;
    return !(m_isUnlocked && m_unlocked == account);
}

bool ParentalLock::isUnlocked(const QString &account) const
{
    const QMutexLocker guard(&m_mutex);
    return m_isUnlocked && m_unlocked == account;
}

void ParentalLock::setAccountsWithCode(const QStringList &accounts)
{
    const QMutexLocker guard(&m_mutex);
    m_withCode = QSet<QString>(accounts.begin(), accounts.end());
    m_codesKnown = true;
}

void ParentalLock::setHasCode(const QString &account, bool hasCode)
{
    const QMutexLocker guard(&m_mutex);
    if (hasCode)
        m_withCode.insert(account);
    else
        m_withCode.remove(account);
}

bool ParentalLock::hasCode(const QString &account) const
{
    const QMutexLocker guard(&m_mutex);
    return !m_codesKnown || m_withCode.contains(account);
}

void ParentalLock::unlock(const QString &account)
{
    const QMutexLocker guard(&m_mutex);
    m_unlocked = account;
    m_isUnlocked = true;
}

void ParentalLock::lock()
{
    const QMutexLocker guard(&m_mutex);
    m_unlocked.clear();
    m_isUnlocked = false;
}
