/*
 * Counts claims on one shared lock and turns the step from none to one, and back, into Inhibit and
 * UnInhibit calls on the session bus. The answer to Inhibit comes later, so m_requesting covers
 * the wait and m_cookie keeps the number that UnInhibit must send back.
 */
#include "player/screen_wake_lock.h"

#include "helpers/logging.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const char *kService = "org.freedesktop.ScreenSaver";
const char *kPath = "/org/freedesktop/ScreenSaver";
const char *kInterface = "org.freedesktop.ScreenSaver";
} // namespace

ScreenWakeLock &ScreenWakeLock::instance()
{
    static ScreenWakeLock lock;
    return lock;
}

void ScreenWakeLock::acquire()
{
    // Two views take the count 0, 1, 2 and only the first step asks. A refused request is not
    // repeated until the count has been back at zero.
    if (++m_claims == 1)
        inhibit();
}

void ScreenWakeLock::release()
{
    if (m_claims == 0)
        return;
    if (--m_claims == 0)
        uninhibit();
}

void ScreenWakeLock::inhibit()
{
    // A release and a new acquire during the wait would otherwise send a second request, whose
    // cookie would overwrite the first.
    if (m_cookie != 0 || m_requesting)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QStringLiteral("Playing video");
    m_requesting = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_requesting = false;
        QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCDebug(lcPlayer) << "screen-saver inhibition unavailable:" << reply.error().message();
            return;
        }
        // Stored before the claim check, because uninhibit() does nothing while the cookie is
        // zero.
        m_cookie = reply.value();
        if (m_claims == 0) { // every view let go while the desktop answered
            uninhibit();
            return;
        }
        Q_EMIT inhibitedChanged(true);
    });
}

void ScreenWakeLock::uninhibit()
{
    if (m_cookie == 0)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << m_cookie;
    m_cookie = 0;
    QDBusConnection::sessionBus().asyncCall(call);
    Q_EMIT inhibitedChanged(false);
}
