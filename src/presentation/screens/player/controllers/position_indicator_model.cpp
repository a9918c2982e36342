#include "presentation/screens/player/controllers/position_indicator_model.h"

#include "player/player_controller.h"

#include <cstdlib>

namespace {
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

// Two digits is a minimum width: 5 becomes "05", while 125 stays "125".
QString two(qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
} // namespace

PositionIndicatorModel::PositionIndicatorModel(QObject *parent)
    : QObject(parent)
{
    // Gives the text its "00:00 / 00:00" form before a player is set.
    refresh();
}

void PositionIndicatorModel::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (player) {
        connect(player, &PlayerController::positionChanged, this, &PositionIndicatorModel::refresh);
        connect(player, &PlayerController::durationChanged, this, &PositionIndicatorModel::refresh);
    }
    Q_EMIT playerChanged();
    refresh();
}

QString PositionIndicatorModel::label(qint64 seconds, qint64 referenceSeconds)
{
    // The sign is dropped before dividing, so no field can come out negative.
    const qint64 s = std::llabs(seconds);
    const qint64 reference = std::llabs(referenceSeconds);
    // The limits belong to the shorter shape: a duration of 3600 s reads "60:00", and 3601 s reads
    // "01:00:01". With a reference of 7200, 3725 s gives "01:02:05".
    if (reference <= kHour)
        return QStringLiteral("%1:%2").arg(two(s / 60), two(s % 60));
    if (reference <= kDay)
        return QStringLiteral("%1:%2:%3").arg(two(s / kHour), two(s % kHour / 60), two(s % 60));
    // For 90061 s this gives "001:01:01:01": one day, then 3661 s left for the hours, 61 s for the
    // minutes and 1 s.
    return QStringLiteral("%1:%2:%3:%4")
        .arg(QStringLiteral("%1").arg(s / kDay, 3, 10, QLatin1Char('0')), two(s % kDay / kHour), two(s % kHour / 60),
             two(s % 60));
}

QString PositionIndicatorModel::text(qint64 positionSeconds, qint64 durationSeconds)
{
    return label(positionSeconds, durationSeconds) + QStringLiteral(" / ") + label(durationSeconds, durationSeconds);
}

void PositionIndicatorModel::setHeldFraction(double fraction)
{
    if (fraction < 0)
        fraction = -1;
    if (m_held == fraction)
        return;
    m_held = fraction;
    refresh();
}

void PositionIndicatorModel::refresh()
{
    // Whole seconds: the many position reports within one second change nothing on screen.
    const qint64 duration = m_player ? m_player->durationSeconds() : 0;
    const qint64 position = !m_player     ? 0
                            : m_held >= 0 ? qint64(double(duration) * m_held)
                                          : m_player->positionSeconds();
    const QString next = text(position, duration);
    if (next == m_text)
        return;
    m_text = next;
    Q_EMIT textChanged();
}
