// A playlist, read as a playlist account's download reads it: fed in pieces of
// the sizes the first byte picks (a line may be split anywhere), every entry made
// into the rows of the catalogue, and the catch-up address of each entry built
// for a programme, from the entry and from its stored channel. The live rows are
// handed on in batches of one to three channels (the first byte again), as a save
// written while the body is read takes them, and must be the channels of the body
// read whole.
#include "player/playlist_catchup.h"
#include "repository/models/playlist_account.h"
#include "repository/models/playlist_catalogue.h"
#include "repository/models/playlist_reader.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The live channels of a body read whole, in one piece, without a sink.
QList<WrittenMap> wholeLives(QByteArrayView bytes, const QStringList &secrets)
{
    PlaylistCatalogue catalogue;
    catalogue.setSecrets(secrets);
    PlaylistReader reader(QUrl(QStringLiteral("http://lists.example/a/tv.m3u")),
                          [&](PlaylistEntry &&entry) { catalogue.add(entry); });
    reader.feed(bytes);
    (void)reader.finish();
    QList<WrittenMap> out;
    for (const ChannelLive &live : catalogue.lives())
        out.append(live.toJson());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qsizetype piece = 4096;
    qsizetype batch = 1000;
    if (size > 0) {
        piece = 1 + data[0] % 97;
        batch = 1 + (data[0] / 97) % 3;
        ++data;
        --size;
    }
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1710014400, Qt::UTC);
    PlaylistCatalogue catalogue;
    // The secrets a provider's playlist address carries, hidden in every stored address.
    const QStringList secrets{QStringLiteral("s3cret!pw"), QStringLiteral("user")};
    catalogue.setSecrets(secrets);
    QList<QByteArray> handedOn;
    catalogue.setLiveRowsSink([&handedOn](QByteArray &&rows) { handedOn.append(std::move(rows)); }, batch);
    PlaylistReader reader(QUrl(QStringLiteral("http://lists.example/a/tv.m3u")), [&](PlaylistEntry &&entry) {
        catalogue.add(entry);
        (void)PlaylistCatchup::address(entry, start, start.addSecs(5400), start.addSecs(7200)).toUtf8();
        // kind() reads most addresses without parsing them: it must say what QUrl's path says.
        const QString path = QUrl(entry.url).path();
        const bool movie = path.startsWith(QLatin1String("/movie/")) || path.startsWith(QLatin1String("/series/"));
        if ((entry.kind() == PlaylistEntry::Kind::Movie) != movie)
            std::abort();
        (void)entry.playable();
    });
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    (void)reader.finish();
    catalogue.flushLiveRows();
    if (!catalogue.lives().isEmpty())
        std::abort(); // every row was handed on
    QList<ChannelLive> lives;
    for (const QByteArray &rows : handedOn)
        PlaylistCatalogue::forEachLiveIn(rows, [&lives](ChannelLive &&live) { lives.append(std::move(live)); });
    if (lives.size() != catalogue.liveCount())
        std::abort();
    QList<WrittenMap> streamed;
    for (const ChannelLive &live : lives)
        streamed.append(live.toJson());
    if (streamed != wholeLives(bytes, secrets))
        std::abort(); // read in pieces and handed on in batches, the channels differ from the body's
    for (const ChannelLive &live : lives) {
        // The catch-up form as the stored channel keeps it, read back for a past programme.
        (void)PlaylistCatchup::address(live, start, start.addSecs(5400), start.addSecs(7200)).toUtf8();
        (void)PlaylistAccount::revealSecrets(live.directSource.value_or(QString()), secrets).toUtf8();
    }
    for (const ChannelMovie &movie : catalogue.movies())
        (void)movie.toJson();
    return 0;
}
