#include "demo/provider_playlists.h"
#include "player/playlist_catchup.h"
#include "repository/models/playlist_catalogue.h"
#include "repository/models/playlist_reader.h"

#include <QTest>

// One line per entry the reader handed over: the fields a case cares about.
static QString describe(const PlaylistEntry &e)
{
    QStringList parts{e.name, e.url};
    if (!e.group.isEmpty())
        parts << "group=" + e.group;
    if (!e.tvgId.isEmpty())
        parts << "id=" + e.tvgId;
    if (!e.tvgName.isEmpty())
        parts << "tvg-name=" + e.tvgName;
    if (!e.logo.isEmpty())
        parts << "logo=" + e.logo;
    if (!e.channelNumber.isEmpty())
        parts << "chno=" + e.channelNumber;
    if (!e.userAgent.isEmpty())
        parts << "ua=" + e.userAgent;
    if (!e.referrer.isEmpty())
        parts << "ref=" + e.referrer;
    if (!e.catchup.isEmpty())
        parts << "catchup=" + e.catchup;
    if (e.catchupDays)
        parts << "days=" + QString::number(e.catchupDays);
    if (e.tvgShiftHours != 0)
        parts << "shift=" + QString::number(e.tvgShiftHours);
    if (e.radio)
        parts << "radio";
    return parts.join(QLatin1Char('|'));
}

class TstPlaylistReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("verdict");
        const int ok = int(PlaylistReader::Verdict::Playlist);

        QTest::newRow("attributes in any order and case, quoted or not")
            << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"News\" TVG-ID=bbc.uk tvg-logo='http://l/x.png' "
                          "tvg-chno=\"101\",BBC One\nhttp://h/1.ts\n")
            << QStringList{"BBC One|http://h/1.ts|group=News|id=bbc.uk|logo=http://l/x.png|chno=101"} << ok;
        QTest::newRow("commas in quoted values and in the name")
            << QByteArray("#EXTM3U\n#EXTINF:-1 tvg-name=\"A, B\" group-title=\"Kids, Family\",Tom, Jerry & Co\n"
                          "http://h/2\n")
            << QStringList{"Tom, Jerry & Co|http://h/2|group=Kids, Family|tvg-name=A, B"} << ok;
        QTest::newRow("CRLF, BOM, blank and comment lines, KODIPROP before the address")
            << QByteArray("\xEF\xBB\xBF#EXTM3U\r\n\r\n#EXTINF:-1,One\r\n# a comment\r\n#KODIPROP:inputstream=x\r\n"
                          "\r\nhttp://h/1\r\n\r\n\r\n")
            << QStringList{"One|http://h/1"} << ok;
        QTest::newRow("EXTGRP, EXTVLCOPT and a header suffix")
            << QByteArray("#EXTM3U\n#EXTINF:-1,One\n#EXTGRP:Sport\n#EXTVLCOPT:http-user-agent=Box/1.0\n"
                          "#EXTVLCOPT:http-referrer=http://r/\nhttp://h/1\n"
                          "#EXTINF:-1,Two\nhttp://h/2|User-Agent=Tv%20App&Referer=http://r2/\n")
            << QStringList{"One|http://h/1|group=Sport|ua=Box/1.0|ref=http://r/",
                           "Two|http://h/2|ua=Tv App|ref=http://r2/"}
            << ok;
        QTest::newRow("no header, addresses without EXTINF, junk words, duplicates")
            << QByteArray("http://h/a/first.ts\n#EXTINF:-1 junk tvg-id=x,Named\nhttp://h/b\n"
                          "#EXTINF:-1 tvg-id=x,Named\nhttp://h/b\n")
            << QStringList{"first.ts|http://h/a/first.ts", "Named|http://h/b|id=x"} << ok;
        QTest::newRow("relative addresses resolve against the playlist's own")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Rel\nstreams/one.m3u8\n#EXTINF:-1,Abs\n/top.ts\n")
            << QStringList{"Rel|http://pl.example/lists/streams/one.m3u8", "Abs|http://pl.example/top.ts"} << ok;
        QTest::newRow("control characters dropped; an EXTINF without address is dropped")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Bad\x01Name\x7f\n#EXTINF:-1,Kept\nhttp://h/k\n")
            << QStringList{"Kept|http://h/k"} << ok;
        QTest::newRow("a second header adds its attributes only")
            << QByteArray("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\n#EXTM3U tvg-shift=2\n#EXTINF:-1,B\nhttp://h/b\n")
            << QStringList{"A|http://h/a", "B|http://h/b|shift=2"} << ok;
        QTest::newRow("catch-up, radio and the archive days of timeshift / tvg-rec")
            << QByteArray("#EXTM3U catchup=\"append\" catchup-days=\"3\"\n#EXTINF:-1 radio=\"true\",R\nhttp://h/r\n"
                          "#EXTINF:-1 catchup=\"default\" catchup-days=7,D\nhttp://h/d\n"
                          "#EXTINF:-1 catchup=\"\" catchup-days=\"\" tvg-rec=\"5\",T\nhttp://h/t\n")
            << QStringList{"R|http://h/r|catchup=append|days=3|radio", "D|http://h/d|catchup=default|days=7",
                           "T|http://h/t|catchup=shift|days=5"}
            << ok;
        QTest::newRow("last line without a line break")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Last\nhttp://h/last") << QStringList{"Last|http://h/last"} << ok;
        QTest::newRow("an HTML page") << QByteArray("\n<!DOCTYPE html><html>\n#EXTINF:-1,X\nhttp://h/x\n")
                                      << QStringList{} << int(PlaylistReader::Verdict::NotPlaylist);
        QTest::newRow("a JSON answer") << QByteArray("{\"user_info\":{\"auth\":0}}") << QStringList{}
                                       << int(PlaylistReader::Verdict::NotPlaylist);
        QTest::newRow("a header alone") << QByteArray("#EXTM3U\n\n") << QStringList{}
                                        << int(PlaylistReader::Verdict::Empty);
    }

    void entries()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QFETCH(int, verdict);
        const QUrl base(QStringLiteral("http://pl.example/lists/tv.m3u"));
        // Whole, and one byte at a time: a line split across chunks reads the same.
        for (const bool byteByByte : {false, true}) {
            QStringList got;
            PlaylistReader reader(base, [&got](PlaylistEntry &&e) { got << describe(e); });
            if (byteByByte) {
                for (qsizetype i = 0; i < body.size(); ++i)
                    reader.feed(QByteArrayView(body).sliced(i, 1));
            } else {
                reader.feed(body);
            }
            QCOMPARE(int(reader.finish()), verdict);
            QCOMPARE(got, expected);
        }
    }

    // A save may write the live rows while the rest is still read: the rows handed on in
    // batches, with the body cut anywhere, are the channels of the body read whole.
    void rowsHandedOnAreTheWholeBody()
    {
        const QByteArray body = ProviderPlaylists::quirkyPlaylist(QStringLiteral("http://127.0.0.1:9"));
        const QUrl base(QStringLiteral("http://127.0.0.1:9/playlists/quirks.m3u"));
        PlaylistCatalogue whole;
        for (const PlaylistEntry &entry : PlaylistReader::readAll(body, base))
            whole.add(entry);
        QList<WrittenMap> expected;
        for (const ChannelLive &live : whole.lives())
            expected << live.toJson();
        QVERIFY(expected.size() > 2);
        for (const qsizetype batch : {1, 2}) {
            for (qsizetype cut = 0; cut <= body.size(); ++cut) {
                PlaylistCatalogue catalogue;
                QList<QByteArray> batches;
                catalogue.setLiveRowsSink([&batches](QByteArray &&rows) { batches << rows; }, batch);
                PlaylistReader reader(base, [&catalogue](PlaylistEntry &&e) { catalogue.add(e); });
                reader.feed(QByteArrayView(body).first(cut));
                reader.feed(QByteArrayView(body).sliced(cut));
                QCOMPARE(reader.finish(), PlaylistReader::Verdict::Playlist);
                catalogue.flushLiveRows();
                QVERIFY(catalogue.lives().isEmpty()); // every row was handed on
                QCOMPARE(catalogue.liveCount(), expected.size());
                QList<WrittenMap> got;
                for (const QByteArray &rows : batches)
                    PlaylistCatalogue::forEachLiveIn(rows, [&got](ChannelLive &&live) { got << live.toJson(); });
                QVERIFY2(got == expected, qPrintable(QStringLiteral("cut at %1, batches of %2").arg(cut).arg(batch)));
            }
        }
    }

    void header()
    {
        PlaylistHeader header;
        PlaylistReader::readAll("#EXTM3U url-tvg=\"http://g/1.xml,http://g/2.xml.gz\" x-tvg-url=\"http://g/1.xml\" "
                                "tvg-shift=-1.5\n#EXTINF:-1,A\nhttp://h/a\n",
                                {}, nullptr, &header);
        QCOMPARE(header.guideUrls, (QStringList{"http://g/1.xml", "http://g/2.xml.gz"}));
        QCOMPARE(header.tvgShiftHours, -1.5);
        // x-tvg-shift says the same; an entry without a shift of its own takes it.
        const QList<PlaylistEntry> entries = PlaylistReader::readAll(
            "#EXTM3U x-tvg-shift=\"2.25\"\n#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1 tvg-shift=-1,B\nhttp://h/b\n", {},
            nullptr, &header);
        QCOMPARE(header.tvgShiftHours, 2.25);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).tvgShiftHours, 2.25);
        QCOMPARE(entries.at(1).tvgShiftHours, -1.0);
    }

    void longLinesAndBoundedMemory()
    {
        // An address over 2,000 characters is read whole; a line beyond the cap is
        // dropped without ending the reading of the lines after it.
        const QByteArray longPath(3000, 'p');
        QByteArray body = "#EXTM3U\n#EXTINF:-1,Long\nhttp://h/" + longPath + "\n";
        body += QByteArray(PlaylistReader::kMaxLineBytes + 10, 'x') + "\n#EXTINF:-1,After\nhttp://h/after\n";
        const QList<PlaylistEntry> entries = PlaylistReader::readAll(body);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).url.size(), 9 + 3000);
        QCOMPARE(entries.at(1).name, QStringLiteral("After"));
    }

    void kindsAndPlayable_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("movie");
        QTest::addColumn<bool>("playable");
        QTest::newRow("live form") << "http://h:8080/live/u/p/1.ts" << false << true;
        QTest::newRow("short live form") << "https://h/u/p/1" << false << true;
        QTest::newRow("movie form") << "http://h/movie/u/p/12.mkv" << true << true;
        QTest::newRow("series form") << "http://h/series/u/p/13.mp4" << true << true;
        QTest::newRow("file") << "file:///etc/passwd" << false << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
        QTest::newRow("rtmp") << "rtmp://h/app/stream" << false << false;
        QTest::newRow("movie form with a query") << "http://h/movie/u/p/12.mkv?token=a/b" << true << true;
        QTest::newRow("movie word in the query only") << "http://h/live/1.ts?x=/movie/2" << false << true;
        QTest::newRow("movie form escaped") << "http://h/m%6Fvie/u/p/12.mkv" << true << true;
        QTest::newRow("series form escaped") << "http://h/serie%73/u/p/13.mp4" << true << true;
        QTest::newRow("movie form, password escaped") << "http://h/movie/u/p%26w/12.mkv" << true << true;
        QTest::newRow("live form, password escaped") << "http://h/live/u/p%2Fw/1.ts" << false << true;
        QTest::newRow("movie form in a file") << "file:///movie/u/p/12.mkv" << true << false;
        QTest::newRow("host only") << "http://h" << false << true;
        QTest::newRow("movie as the host") << "http://movie/series.ts" << false << true;
    }

    // A channel's id is what carries the viewer's marks from one download to the next,
    // across versions of the program too: it is the same hash of the same text.
    void idsStayTheSame()
    {
        QCOMPARE(PlaylistCatalogue::stableId("news.example\nWorld News, Live"), QStringLiteral("49296167932673"));
        QCOMPARE(PlaylistCatalogue::stableId(QString::fromUtf8("http://lists.example/\xc3\xa9/1.ts")),
                 QStringLiteral("7531719993722388"));
        const QList<PlaylistEntry> entries = PlaylistReader::readAll(
            "#EXTM3U\n#EXTINF:-1 tvg-id=\"news.example\",World News, Live\nhttp://a/1.ts\n"
            "#EXTINF:-1,No id\nhttp://lists.example/\xc3\xa9/1.ts\n#EXTINF:-1 group-title=\"F\",Film\n"
            "http://a/movie/u/p/9.mp4\n");
        PlaylistCatalogue catalogue;
        for (const PlaylistEntry &e : entries)
            catalogue.add(e);
        const QList<ChannelLive> lives = catalogue.lives();
        QCOMPARE(lives.size(), 2);
        QCOMPARE(*lives.at(0).streamId, QStringLiteral("49296167932673"));
        QCOMPARE(*lives.at(1).streamId, QStringLiteral("7531719993722388"));
        QCOMPARE(*lives.at(0).name, QStringLiteral("World News, Live"));
        QCOMPARE(*lives.at(1).directSource, QString::fromUtf8("http://lists.example/\xc3\xa9/1.ts"));
        const QList<ChannelMovie> movies = catalogue.movies();
        QCOMPARE(movies.size(), 1);
        QCOMPARE(*movies.at(0).streamId, PlaylistCatalogue::stableId(PlaylistCatalogue::entryKey(entries.at(2))));
        QCOMPARE(*movies.at(0).containerExtension, QStringLiteral("mp4"));
    }

    void kindsAndPlayable()
    {
        QFETCH(QString, url);
        QFETCH(bool, movie);
        QFETCH(bool, playable);
        PlaylistEntry e;
        e.url = url;
        QCOMPARE(e.kind() == PlaylistEntry::Kind::Movie, movie);
        QCOMPARE(e.playable(), playable);
    }

    void catchupAddresses_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Programme 2024-03-09 20:00:00 UTC (1710014400) to 21:30, seen at 22:00 (1710021600).
        QTest::newRow("default, every specifier")
            << "default"
            << "http://h/live/1.m3u8"
            << "http://a/1/{Y}-{m}-{d}/"
               "{H}{M}{S}.m3u8?s={utc}&e={utcend}&n={lutc}&d={duration}&m={duration:60}&o={offset:60}"
            << "http://a/1/2024-03-09/200000.m3u8?s=1710014400&e=1710019800&n=1710021600&d=5400&m=90&o=120";
        QTest::newRow("default, dollar forms and an unknown specifier kept")
            << "default"
            << "http://h/x"
            << "http://a/?s=${start}&e=${end}&n=${now}&t=${timestamp}&q={unknown}"
            << "http://a/?s=1710014400&e=1710019800&n=1710021600&t=1710021600&q={unknown}";
        QTest::newRow("append") << "append"
                                << "http://h/live/1.m3u8?token=a"
                                << "&utc={utc}&lutc={lutc}"
                                << "http://h/live/1.m3u8?token=a&utc=1710014400&lutc=1710021600";
        QTest::newRow("shift") << "shift"
                               << "http://h/live/1.m3u8?token=a"
                               << ""
                               << "http://h/live/1.m3u8?token=a&utc=1710014400&lutc=1710021600";
        QTest::newRow("xc, live form") << "xc"
                                       << "http://h:8080/live/joe/pw/42.ts"
                                       << ""
                                       << "http://h:8080/timeshift/joe/pw/90/2024-03-09:20-00/42.ts";
        QTest::newRow("xc, short form") << "xc"
                                        << "http://h:8080/joe/pw/42"
                                        << ""
                                        << "http://h:8080/timeshift/joe/pw/90/2024-03-09:20-00/42.ts";
        QTest::newRow("flussonic hls") << "flussonic"
                                       << "http://h/ch1/index.m3u8?token=t"
                                       << ""
                                       << "http://h/ch1/index-1710014400-5400.m3u8?token=t";
        QTest::newRow("flussonic ts") << "fs"
                                      << "http://h/ch1/mpegts"
                                      << ""
                                      << "http://h/ch1/timeshift_abs-1710014400.ts";
        QTest::newRow("default without a source") << "default"
                                                  << "http://h/x"
                                                  << ""
                                                  << "";
        QTest::newRow("a template that is not a web address") << "default"
                                                              << "http://h/x"
                                                              << "file:///tmp/{utc}"
                                                              << "";
        QTest::newRow("unknown mode") << "vod"
                                      << "http://h/x"
                                      << ""
                                      << "";
    }

    void catchupAddresses()
    {
        QFETCH(QString, mode);
        QFETCH(QString, url);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        PlaylistEntry e;
        e.url = url;
        e.catchup = mode;
        e.catchupSource = source;
        e.catchupDays = 3;
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1710014400, Qt::UTC);
        QCOMPARE(PlaylistCatchup::address(e, start, start.addSecs(5400), start.addSecs(7200)), expected);
    }

    void catchupNeedsAnArchive()
    {
        PlaylistEntry e;
        e.url = QStringLiteral("http://h/x");
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1710014400, Qt::UTC);
        QVERIFY(!PlaylistCatchup::available(e));
        QVERIFY(PlaylistCatchup::address(e, start, start.addSecs(60)).isEmpty());
        e.catchupDays = 1;
        QVERIFY(!PlaylistCatchup::address(e, start, start.addSecs(60)).isEmpty());
        QVERIFY(PlaylistCatchup::address(e, start, start).isEmpty()); // an empty programme
    }
};

QTEST_GUILESS_MAIN(TstPlaylistReader)
#include "tst_playlist_reader.moc"
