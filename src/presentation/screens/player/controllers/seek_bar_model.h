#pragma once
// The state behind the seek bar of the movie and episode overlays: the played and
// buffered fractions, and a press that freezes the bar at the pointer until it is
// released (seek) or cancelled (no seek). The arrows move the same frozen place: each
// press a step, longer steps while the key is held, and the seek when it is let go.
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class PlayerController;
Q_MOC_INCLUDE("player/player_controller.h")

/// @brief Seek bar state: follows the player's position, buffer and duration; click and drag seek.
class SeekBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    Q_PROPERTY(bool tapped READ tapped NOTIFY shownChanged FINAL)
    Q_PROPERTY(double slider READ slider NOTIFY shownChanged FINAL)
    Q_PROPERTY(double positionPercent READ positionPercent NOTIFY shownChanged FINAL)
    Q_PROPERTY(double bufferPercent READ bufferPercent NOTIFY bufferChanged FINAL)
    /// What the bar draws as played: the pointer's place while pressed, else positionPercent.
    Q_PROPERTY(double shownFraction READ shownFraction NOTIFY shownChanged FINAL)
public:
    explicit SeekBarModel(QObject *parent = nullptr);

    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);

    bool tapped() const { return m_tapped; }
    double slider() const { return m_slider; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    qint64 buffer() const { return m_buffer; }
    double positionPercent() const { return fraction(m_position, m_duration); }
    double bufferPercent() const { return fraction(m_buffer, m_duration); }
    double shownFraction() const { return m_tapped ? m_slider : positionPercent(); }

    /// value over duration in whole milliseconds, 0..1; 0 when either is zero.
    static double fraction(qint64 valueUs, qint64 durationUs);

    /// A pointer went down at x on a bar `width` wide.
    Q_INVOKABLE void pointerDown(double x, double width);
    /// The pressed pointer moved to x.
    Q_INVOKABLE void pointerMove(double x, double width);
    /// The pointer was released: seeks to that place of the duration.
    Q_INVOKABLE void pointerUp();
    /// The press ended without a release (the bar hid, the grab was lost): no seek, the
    /// bar follows playback again.
    Q_INVOKABLE void pointerCancel();
    /// An arrow on the focused bar: the shown place moves one step back (-1) or on (+1);
    /// `repeated` while the key is held, which makes the steps longer.
    Q_INVOKABLE void keyStep(int direction, bool repeated);
    /// The arrow was let go: seeks to the shown place.
    Q_INVOKABLE void keyDone() { pointerUp(); }
    /// How far one step moves after `repeats` repeats of a held key: 10 s, then 30 s after
    /// ten repeats (about half a second held), then 60 s after thirty.
    static int stepSeconds(int repeats);

Q_SIGNALS:
    void playerChanged();
    void shownChanged();
    void bufferChanged();

private:
    void place(double x, double width);
    void setPosition(qint64 us);

    QPointer<PlayerController> m_player;
    bool m_tapped = false;
    double m_slider = 0.0;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    qint64 m_buffer = 0;
    int m_repeats = 0;
};
