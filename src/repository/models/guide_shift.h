#pragma once
// The guide channel of a playlist entry that moves its guide's times (`tvg-shift`):
// the same guide channel serves the "+1" copy of a channel an hour later. Such an
// entry's stored guide id names its guide channel and the shift, so the guide is
// stored once more for it with the times moved, and every screen reading that
// channel's programmes (now and next, the grid, catch-up) reads them moved.
#include <QString>

#include <cmath>
#include <utility>

namespace guide_shift {

inline constexpr QLatin1String kMark("@tvg-shift=");

/// The guide id a channel is stored with: guideId itself for no shift (or none to move).
inline QString channelId(const QString &guideId, double hours)
{
    const qint64 seconds = std::llround(hours * 3600);
    if (guideId.isEmpty() || seconds == 0)
        return guideId;
    return guideId + kMark + QString::number(seconds);
}

/// A stored channel key's guide channel key and the seconds its programmes move (0: none).
inline std::pair<QString, qint64> split(const QString &key)
{
    const qsizetype at = key.lastIndexOf(kMark);
    if (at <= 0)
        return {key, 0};
    bool ok = false;
    const qint64 seconds = QStringView(key).sliced(at + kMark.size()).toLongLong(&ok);
    if (!ok)
        return {key, 0};
    return {key.first(at), seconds};
}

} // namespace guide_shift
