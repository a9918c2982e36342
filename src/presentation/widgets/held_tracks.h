#pragma once
// The audio and subtitle tracks a player overlay offers in its track dialogs.
//
// An overlay keeps the longest lists the player has reported: a list is
// replaced only when the player reports more tracks than it holds, so a
// channel that reports its tracks late (or fewer of them) does not empty the
// dialogs. A choice goes to the player by position, and the player sets it only
// when the playing item has a track at that position.
#include "player/media_track.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PlayerController;
Q_MOC_INCLUDE("player/player_controller.h")

/// @brief Track lists held by an overlay for its dialogs, and the choice handed to its player.
class HeldTracks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    Q_PROPERTY(QVariantList audioTracks READ audioTrackList NOTIFY audioTracksChanged FINAL)
    Q_PROPERTY(QVariantList subtitleTracks READ subtitleTrackList NOTIFY subtitleTracksChanged FINAL)
    Q_PROPERTY(int audioCount READ audioCount NOTIFY audioTracksChanged FINAL)
    Q_PROPERTY(int subtitleCount READ subtitleCount NOTIFY subtitleTracksChanged FINAL)
public:
    explicit HeldTracks(QObject *parent = nullptr);

    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);

    const QList<MediaTrack> &audioTracks() const { return m_audio; }
    const QList<MediaTrack> &subtitleTracks() const { return m_subtitles; }
    QVariantList audioTrackList() const;
    QVariantList subtitleTrackList() const;
    int audioCount() const { return int(m_audio.size()); }
    int subtitleCount() const { return int(m_subtitles.size()); }

    /// The viewer chose the entry at this position of the dialog: false when the playing item has none there.
    Q_INVOKABLE bool chooseAudio(int position);
    Q_INVOKABLE bool chooseSubtitle(int position);
    /// Turns the subtitles off (the chooser's "Off", also when the item has no subtitle).
    Q_INVOKABLE bool subtitlesOff();

Q_SIGNALS:
    void playerChanged();
    void audioTracksChanged();
    void subtitleTracksChanged();

private:
    void takeReport();

    QPointer<PlayerController> m_player;
    QList<MediaTrack> m_audio;
    QList<MediaTrack> m_subtitles;
};
