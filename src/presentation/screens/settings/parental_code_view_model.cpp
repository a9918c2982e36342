#include "presentation/screens/settings/parental_code_view_model.h"

#include "logic/cubits/parental/parental_session.h"
#include "repository/db/shared_prefer_service.h"

#include <QDeadlineTimer>

namespace {
qint64 steadyNow() { return QDeadlineTimer::current().deadline(); }
} // namespace

ParentalCodeViewModel::ParentalCodeViewModel(QObject *parent)
    : QObject(parent)
{
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        if (waitSeconds() == 0)
            m_tick.stop();
        Q_EMIT waitChanged();
    });
}

void ParentalCodeViewModel::setPrefs(SharedPreferService *prefs)
{
    if (prefs == m_prefs)
        return;
    m_prefs = prefs;
    Q_EMIT prefsChanged();
}

void ParentalCodeViewModel::setSession(ParentalSession *session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT sessionChanged();
}

void ParentalCodeViewModel::setChecks(bool checks)
{
    if (checks == m_checks)
        return;
    m_checks = checks;
    Q_EMIT checksChanged();
}

bool ParentalCodeViewModel::isValidCode(const QString &text)
{
    if (text.size() > kCodeLength)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void ParentalCodeViewModel::setCode(const QString &code)
{
    // A text that is not allowed leaves the old code standing and emits nothing: with "12" held,
    // "12a" changes nothing.
    if (code == m_code || !isValidCode(code))
        return;
    m_code = code;
    Q_EMIT codeChanged();
}

bool ParentalCodeViewModel::typeDigit(const QString &text)
{
    const QString next = m_code + text;
    if (text.size() != 1 || !isValidCode(next))
        return false;
    setCode(next);
    return true;
}

void ParentalCodeViewModel::eraseDigit()
{
    if (!m_code.isEmpty())
        setCode(m_code.chopped(1));
}

int ParentalCodeViewModel::waitSeconds() const
{
    const qint64 left = m_waitUntil - steadyNow();
    return left > 0 ? int((left + 999) / 1000) : 0;
}

void ParentalCodeViewModel::setWaitMs(qint64 ms)
{
    m_waitUntil = ms > 0 ? steadyNow() + ms : 0;
    if (ms > 0)
        m_tick.start();
    else
        m_tick.stop();
    Q_EMIT waitChanged();
}

void ParentalCodeViewModel::refreshWait()
{
    if (!m_prefs)
        return;
    m_prefs->parentalWaitMs().then(this, [this](qint64 ms) { setWaitMs(ms); });
}

void ParentalCodeViewModel::submit()
{
    if (m_code.isEmpty() || m_checking)
        return;
    if (!m_checks) {
        Q_EMIT entered(m_code);
        return;
    }
    if (!m_prefs || waitSeconds() > 0)
        return;
    setChecking(true);
    // With `this` as the context, an answer for a dialog that has gone runs nothing.
    m_prefs->verifyParentalCode(m_code, m_firstBecomesCode).then(this, [this](const CodeCheck &check) {
        setChecking(false);
        setWaitMs(check.waitMs);
        if (check.ok) {
            if (m_session)
                m_session->unlockFor(check.account);
            Q_EMIT accepted();
            return;
        }
        // A wrong code is not left in the field for the next try.
        setCode(QString());
        Q_EMIT refused();
    });
}

void ParentalCodeViewModel::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    Q_EMIT checkingChanged();
}
