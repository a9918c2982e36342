#pragma once
// PlaylistReader: reads an #EXTM3U playlist as its bytes arrive. Lines are
// split as they come and only the line in progress is kept, so a playlist of
// hundreds of megabytes is read in bounded memory; every entry is handed to the
// caller as soon as its address line is read.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

/// @brief One entry of a playlist: its #EXTINF line, the option lines before its address, and the address.
struct PlaylistEntry {
    enum class Kind { Live, Movie };

    QString name;
    QString url; ///< the address, resolved against the playlist's own, without its `|header` suffix
    QString tvgId;
    QString tvgName;
    QString logo;
    QString group; ///< `group-title`, else the last `#EXTGRP:`
    QString channelNumber; ///< `tvg-chno`, `tvg-lcn` or `ch-number`
    double tvgShiftHours = 0; ///< the entry's own `tvg-shift`, else the header's (`tvg-shift` / `x-tvg-shift`)
    QString catchup; ///< `catchup` (lower case: default, append, shift, xc, flussonic, ...)
    QString catchupSource;
    int catchupDays = 0; ///< `catchup-days`, else `timeshift` or `tvg-rec`
    QString userAgent;
    QString referrer;
    bool radio = false;
    double duration = -1; ///< the #EXTINF duration (-1 for a live stream)

    /// Movie for addresses in the provider's on-demand form (`/movie/…` or `/series/…`), else live.
    Kind kind() const;
    /// True when the address may be handed to the player (http or https).
    bool playable() const;
};

/// @brief The playlist's own header (`#EXTM3U` attributes).
struct PlaylistHeader {
    QStringList guideUrls; ///< `url-tvg` / `x-tvg-url`, split at commas, in order, without repeats
    double tvgShiftHours = 0;
    QString catchup;
    QString catchupSource;
    int catchupDays = 0;
};

/// @brief The streaming reader. Feed it chunks, then finish().
class PlaylistReader {
public:
    enum class Verdict {
        Playlist, ///< at least one entry was read
        Empty, ///< a playlist (or nothing) without a single entry
        NotPlaylist, ///< the body is an HTML page or a JSON text
    };

    /// Lines longer than this are dropped whole (no playlist line is anywhere near it),
    /// so a body without line breaks cannot make the reader hold it all.
    static constexpr qsizetype kMaxLineBytes = 256 * 1024;

    /// base: the playlist's own address, against which relative entry addresses resolve.
    explicit PlaylistReader(QUrl base = {}, std::function<void(PlaylistEntry &&)> onEntry = {});

    void feed(QByteArrayView chunk);
    /// Reads the last line (one without a line break) and tells what the body was.
    Verdict finish();

    const PlaylistHeader &header() const { return m_header; }
    qint64 entries() const { return m_entries; }
    qint64 duplicates() const { return m_duplicates; }
    qint64 bytes() const { return m_bytes; }

    /// Reads a whole body at once (tests and small files).
    static QList<PlaylistEntry> readAll(QByteArrayView body, const QUrl &base = {}, Verdict *verdict = nullptr,
                                        PlaylistHeader *header = nullptr);

private:
    void line(QByteArrayView text);
    void headerLine(QByteArrayView attributes);
    void infoLine(QByteArrayView text);
    void optionLine(QByteArrayView text);
    void addressLine(QByteArrayView text);

    QUrl m_base;
    std::function<void(PlaylistEntry &&)> m_onEntry;
    PlaylistHeader m_header;
    PlaylistEntry m_pending;
    bool m_hasPending = false;
    bool m_firstLine = true;
    bool m_dropping = false; // inside a line longer than kMaxLineBytes
    bool m_notPlaylist = false;
    QByteArray m_partial;
    QString m_lastGroup; // a bare #EXTGRP: before an entry's #EXTINF
    QSet<size_t> m_seen; // hashes of name + address already handed over
    qint64 m_entries = 0;
    qint64 m_duplicates = 0;
    qint64 m_bytes = 0;
};
