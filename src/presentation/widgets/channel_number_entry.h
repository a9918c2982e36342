#pragma once
// A channel number typed on the remote's digits, as every live screen takes it.
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// @brief The digits typed so far, the wait before they count, and "no channel N".
///
/// The screen that holds it decides which channel a number means: entered(number)
/// asks it, and it answers with tuned() or notFound().
class ChannelNumberEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A channel number entry belongs to a live screen's view-model")
    /// The digits typed so far ("" when none).
    Q_PROPERTY(QString typed READ typed NOTIFY changed FINAL)
    /// Said for a while after a number that no channel has ("" otherwise).
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    /// What the screen shows: the digits, else the message.
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
public:
    /// Typed digits count this long after the last one.
    static constexpr int kWaitMs = 1500;
    /// How long "no channel" stays.
    static constexpr int kMessageMs = 2500;
    static constexpr int kMaxDigits = 5;

    explicit ChannelNumberEntry(QObject *parent = nullptr);

    QString typed() const { return m_typed; }
    QString message() const { return m_message; }
    QString text() const { return m_typed.isEmpty() ? m_message : m_typed; }
    bool isTyping() const { return !m_typed.isEmpty(); }

    /// A digit (0-9): shown at once, entered kWaitMs after the last one.
    Q_INVOKABLE void typeDigit(int digit);
    /// OK while digits are typed: entered at once. False when none were typed.
    Q_INVOKABLE bool enter();
    /// The screen found no channel with this number: it is said for kMessageMs.
    void notFound(int number);
    /// Why the number tunes to nothing, in the screen's own words, said for kMessageMs.
    void say(const QString &message);
    /// Nothing typed or said any more (the screen is leaving).
    void clear();

Q_SIGNALS:
    void changed();
    /// The number typed (1 or more; a number of zeros is 0) for the screen to tune to.
    void entered(int number);

private:
    QString m_typed;
    QString m_message;
    QTimer m_wait;
    QTimer m_messageTimer;
};
