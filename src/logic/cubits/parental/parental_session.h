#pragma once
// The parental session: the right code opens the active account's locked categories
// until the program closes, the account changes, the viewer locks it again (the
// padlock in the bars) or nobody has touched a key or the pointer for a while.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class ParentalLock;
class SharedPreferService;
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")

/// @brief Whether the locked categories are open now, and the idle time that closes them.
class ParentalSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ParentalSession is created by the application")
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed FINAL)
    /// Minutes without a key or pointer event before the session locks again; 0: never.
    Q_PROPERTY(int idleMinutes READ idleMinutes WRITE setIdleMinutes NOTIFY idleMinutesChanged FINAL)
    Q_PROPERTY(QList<int> idleChoices READ idleChoices CONSTANT FINAL)
public:
    ParentalSession(ParentalLock *lock, SharedPreferService *prefs, QObject *parent = nullptr);
    ~ParentalSession() override;

    bool unlocked() const { return m_unlocked; }
    int idleMinutes() const { return m_idleMinutes; }
    void setIdleMinutes(int minutes);
    QList<int> idleChoices() const { return {5, 15, 30, 60, 0}; }

    /// The right code was given for account: its locked categories open.
    Q_INVOKABLE void unlockFor(const QString &account);
    /// Closes them again (the padlock, the idle time, a change of account).
    Q_INVOKABLE void lock();
    /// The active account is now account (empty: none): a session of another one locks.
    void activeAccountChanged(const QString &account);

    /// How long a minute of idle time lasts (tests shorten it).
    void setMinuteMs(int ms);

Q_SIGNALS:
    /// Opened or closed: the lists a viewer may reach change with it.
    void changed();
    void idleMinutesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onIdleTimeout();
    qint64 idleLimitMs() const { return qint64(m_idleMinutes) * m_minuteMs; }
    void arm();

    ParentalLock *m_lock;
    QPointer<SharedPreferService> m_prefs;
    bool m_unlocked = false;
    QString m_account;
    int m_idleMinutes = 30;
    int m_minuteMs = 60 * 1000;
    QTimer m_idle;
    QElapsedTimer m_lastInput;
};
