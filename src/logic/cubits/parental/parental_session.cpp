#include "logic/cubits/parental/parental_session.h"

#include "helpers/logging.h"
#include "repository/db/parental_lock.h"
#include "repository/db/shared_prefer_service.h"

#include <QCoreApplication>
#include <QEvent>
#include <limits>

ParentalSession::ParentalSession(ParentalLock *lock, SharedPreferService *prefs, QObject *parent)
    : QObject(parent)
    , m_lock(lock)
    , m_prefs(prefs)
{
    if (m_prefs)
        m_idleMinutes = m_prefs->parentalIdleMinutes();
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &ParentalSession::onIdleTimeout);
    // Every key and pointer event of the program passes here: only its type is looked at.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ParentalSession::~ParentalSession()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void ParentalSession::setIdleMinutes(int minutes)
{
    minutes = qMax(0, minutes);
    if (minutes == m_idleMinutes)
        return;
    m_idleMinutes = minutes;
    if (m_prefs)
        m_prefs->setParentalIdleMinutes(minutes);
    arm();
    Q_EMIT idleMinutesChanged();
}

void ParentalSession::setMinuteMs(int ms)
{
    m_minuteMs = qMax(1, ms);
    arm();
}

void ParentalSession::unlockFor(const QString &account)
{
    if (account.isEmpty())
        return;
    if (m_lock)
        m_lock->unlock(account);
    const bool was = m_unlocked && m_account == account;
    m_unlocked = true;
    m_account = account;
    m_lastInput.start();
    arm();
    if (!was) {
        qCDebug(lcLogic).noquote() << "Parental session unlocked";
        Q_EMIT changed();
    }
}

void ParentalSession::lock()
{
    if (m_lock)
        m_lock->lock();
    m_idle.stop();
    if (!m_unlocked)
        return;
    m_unlocked = false;
    m_account.clear();
    qCDebug(lcLogic).noquote() << "Parental session locked";
    Q_EMIT changed();
}

void ParentalSession::activeAccountChanged(const QString &account)
{
    if (m_unlocked && account != m_account)
        lock();
}

void ParentalSession::arm()
{
    if (!m_unlocked || m_idleMinutes == 0) {
        m_idle.stop();
        return;
    }
    const qint64 left = idleLimitMs() - (m_lastInput.isValid() ? m_lastInput.elapsed() : 0);
    m_idle.start(int(qBound(qint64(0), left, qint64(std::numeric_limits<int>::max()))));
}

void ParentalSession::onIdleTimeout()
{
    if (!m_unlocked || m_idleMinutes == 0)
        return;
    // Input since the timer was started moves the deadline instead of restarting the
    // timer at every event.
    if (m_lastInput.isValid() && m_lastInput.elapsed() < idleLimitMs()) {
        arm();
        return;
    }
    lock();
}

bool ParentalSession::eventFilter(QObject *watched, QEvent *event)
{
    if (m_unlocked) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate: m_lastInput.restart(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
