#pragma once
// The "position / duration" text beside the seek bar.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PlayerController;
Q_MOC_INCLUDE("player/player_controller.h")

/// @brief Position and duration of the player as text, both in the shape the duration calls for.
class PositionIndicatorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    /// The place the seek bar holds (0..1) while it is moved by the pointer or the arrows;
    /// negative while it follows playback. The text shows that place meanwhile.
    Q_PROPERTY(double heldFraction READ heldFraction WRITE setHeldFraction NOTIFY textChanged FINAL)
public:
    explicit PositionIndicatorModel(QObject *parent = nullptr);

    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);
    QString text() const { return m_text; }
    double heldFraction() const { return m_held; }
    void setHeldFraction(double fraction);

    /// seconds written in the shape of `referenceSeconds`: MM:SS up to one hour,
    /// HH:MM:SS up to one day, DDD:HH:MM:SS beyond. Negative values show their size.
    static QString label(qint64 seconds, qint64 referenceSeconds);
    /// "<position> / <duration>", both shaped by the duration.
    static QString text(qint64 positionSeconds, qint64 durationSeconds);

Q_SIGNALS:
    void playerChanged();
    void textChanged();

private:
    void refresh();

    QPointer<PlayerController> m_player;
    QString m_text;
    double m_held = -1;
};
