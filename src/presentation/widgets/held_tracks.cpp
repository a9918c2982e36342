#include "presentation/widgets/held_tracks.h"

#include "helpers/logging.h"
#include "player/player_controller.h"

namespace {
QVariantList toList(const QList<MediaTrack> &tracks)
{
    QVariantList out;
    out.reserve(tracks.size());
    for (const MediaTrack &t : tracks)
        out.append(QVariant::fromValue(t));
    return out;
}
} // namespace

HeldTracks::HeldTracks(QObject *parent)
    : QObject(parent)
{
}

void HeldTracks::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &PlayerController::tracksChanged, this, &HeldTracks::takeReport);
        takeReport();
    }
    Q_EMIT playerChanged();
}

void HeldTracks::takeReport()
{
    if (!m_player)
        return;
    const QList<MediaTrack> audio = m_player->audioTracks();
    const QList<MediaTrack> subtitles = m_player->subtitleTracks();
    qCDebug(lcUi).noquote() << QStringLiteral("AUDIOS: %1").arg(audio.size());
    qCDebug(lcUi).noquote() << QStringLiteral("SUBTITLES: %1").arg(subtitles.size());
    if (m_subtitles.size() < subtitles.size()) {
        m_subtitles = subtitles;
        Q_EMIT subtitleTracksChanged();
    }
    if (m_audio.size() < audio.size()) {
        m_audio = audio;
        Q_EMIT audioTracksChanged();
    }
}

QVariantList HeldTracks::audioTrackList() const { return toList(m_audio); }

QVariantList HeldTracks::subtitleTrackList() const { return toList(m_subtitles); }

bool HeldTracks::chooseAudio(int position)
{
    if (!m_player || position < 0 || position >= m_audio.size())
        return false;
    const bool set = m_player->selectAudioTrack(position);
    qCDebug(lcUi).noquote() << QStringLiteral("CHANGE AUDIO %1").arg(position);
    return set;
}

bool HeldTracks::subtitlesOff()
{
    if (!m_player)
        return false;
    qCDebug(lcUi).noquote() << QStringLiteral("CHANGE SUBTITLE OFF");
    return m_player->setSubtitleTrack(MediaTrack{});
}

bool HeldTracks::chooseSubtitle(int position)
{
    if (!m_player || position < 0 || position >= m_subtitles.size())
        return false;
    const bool set = m_player->selectSubtitleTrack(position);
    qCDebug(lcUi).noquote() << QStringLiteral("CHANGE SUBTITLE %1").arg(position);
    return set;
}
