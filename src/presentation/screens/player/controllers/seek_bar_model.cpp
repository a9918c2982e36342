#include "presentation/screens/player/controllers/seek_bar_model.h"

#include "player/player_controller.h"

#include <algorithm>

SeekBarModel::SeekBarModel(QObject *parent)
    : QObject(parent)
{
}

void SeekBarModel::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (player) {
        m_position = player->position();
        m_duration = player->duration();
        m_buffer = player->bufferedPosition();
        connect(player, &PlayerController::playingChanged, this, &SeekBarModel::shownChanged);
        // Whichever way an item ends, the bar goes back to its start.
        connect(player, &PlayerController::completedChanged, this, [this] { setPosition(0); });
        connect(player, &PlayerController::positionChanged, this, [this](qint64 us) {
            // A pressed bar stays where the pointer holds it.
            if (!m_tapped)
                setPosition(us);
        });
        // The duration divides both the played and the buffered fraction, so both signals are
        // needed.
        connect(player, &PlayerController::durationChanged, this, [this](qint64 us) {
            m_duration = us;
            Q_EMIT shownChanged();
            Q_EMIT bufferChanged();
        });
        connect(player, &PlayerController::bufferedPositionChanged, this, [this](qint64 us) {
            m_buffer = us;
            Q_EMIT bufferChanged();
        });
    }
    Q_EMIT playerChanged();
    Q_EMIT shownChanged();
    Q_EMIT bufferChanged();
}

double SeekBarModel::fraction(qint64 valueUs, qint64 durationUs)
{
    const qint64 valueMs = valueUs / 1000;
    const qint64 durationMs = durationUs / 1000;
    // Guards the division and also covers values under one millisecond, which the whole-number
    // division made zero. 30 s of 120 s gives 0.25.
    if (valueMs == 0 || durationMs == 0)
        return 0.0;
    return std::clamp(double(valueMs) / double(durationMs), 0.0, 1.0);
}

void SeekBarModel::setPosition(qint64 us)
{
    if (m_position == us)
        return;
    // Taken before m_position changes. Reports that move the position within the same millisecond
    // leave the fraction equal and cause no redraw.
    const double before = shownFraction();
    m_position = us;
    if (shownFraction() != before)
        Q_EMIT shownChanged();
}

void SeekBarModel::place(double x, double width)
{
    // A bar with no width yet gives 0 instead of dividing by zero. x = 150 on a width of 600 gives
    // 0.25, and a drag past either end stays at that end.
    m_slider = width > 0 ? std::clamp(x / width, 0.0, 1.0) : 0.0;
    m_tapped = true;
    Q_EMIT shownChanged();
}

void SeekBarModel::pointerDown(double x, double width) { place(x, width); }

void SeekBarModel::pointerMove(double x, double width)
{
    // Moves without a press, such as hovering, must not freeze the bar.
    if (m_tapped)
        place(x, width);
}

void SeekBarModel::pointerUp()
{
    if (!m_tapped)
        return;
    m_tapped = false;
    // With no duration reported this is the start.
    const qint64 target = qint64(double(m_duration) * m_slider);
    if (m_player)
        m_player->seek(target);
    // Set at once, so the bar stays at the released place until the player's next report and does
    // not jump back to the old position.
    m_position = target;
    Q_EMIT shownChanged();
}

void SeekBarModel::pointerCancel()
{
    if (!m_tapped)
        return;
    m_tapped = false;
    // Reports were dropped during the press, so the stored position is out of date and is read
    // again.
    if (m_player)
        m_position = m_player->position();
    Q_EMIT shownChanged();
}

int SeekBarModel::stepSeconds(int repeats)
{
    if (repeats < 10)
        return 10;
    return repeats < 30 ? 30 : 60;
}

void SeekBarModel::keyStep(int direction, bool repeated)
{
    if (direction == 0 || m_duration <= 0)
        return;
    if (!m_tapped) {
        // From where playback is now: the bar freezes there and the steps move it.
        m_slider = positionPercent();
        m_tapped = true;
        m_repeats = 0;
    }
    m_repeats = repeated ? m_repeats + 1 : 0;
    const double step = double(stepSeconds(m_repeats)) * 1e6 / double(m_duration);
    m_slider = std::clamp(m_slider + (direction < 0 ? -step : step), 0.0, 1.0);
    Q_EMIT shownChanged();
}
