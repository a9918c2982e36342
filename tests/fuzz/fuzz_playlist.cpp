// A playlist, read as a playlist account's download reads it: fed in pieces of
// the sizes the first byte picks (a line may be split anywhere), every entry made
// into the rows of the catalogue, and the catch-up address of each entry built
// for a programme, from the entry and from its stored channel.
#include "player/playlist_catchup.h"
#include "repository/models/playlist_account.h"
#include "repository/models/playlist_catalogue.h"
#include "repository/models/playlist_reader.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qsizetype piece = 4096;
    if (size > 0) {
        piece = 1 + data[0] % 97;
        ++data;
        --size;
    }
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1710014400, Qt::UTC);
    PlaylistCatalogue catalogue;
    // The secrets a provider's playlist address carries, hidden in every stored address.
    const QStringList secrets{QStringLiteral("s3cret!pw"), QStringLiteral("user")};
    catalogue.setSecrets(secrets);
    PlaylistReader reader(QUrl(QStringLiteral("http://lists.example/a/tv.m3u")), [&](PlaylistEntry &&entry) {
        catalogue.add(entry);
        (void)PlaylistCatchup::address(entry, start, start.addSecs(5400), start.addSecs(7200)).toUtf8();
        (void)entry.kind();
        (void)entry.playable();
    });
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    (void)reader.finish();
    for (const ChannelLive &live : catalogue.lives()) {
        (void)live.toJson();
        // The catch-up form as the stored channel keeps it, read back for a past programme.
        (void)PlaylistCatchup::address(live, start, start.addSecs(5400), start.addSecs(7200)).toUtf8();
        (void)PlaylistAccount::revealSecrets(live.directSource.value_or(QString()), secrets).toUtf8();
    }
    for (const ChannelMovie &movie : catalogue.movies())
        (void)movie.toJson();
    return 0;
}
