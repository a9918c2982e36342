// The live page's rules without a window: the playlist it builds (live or
// time-shifted, one time for every entry), the frame ratios, the back rule, the
// panel's titles and what it hands back.
#include "presentation/screens/player/full_video_live_view_model.h"

#include <QTest>
#include <QTimeZone>
#include <ctime>

namespace {
// Fills only what these tests read: the id goes into the stream address, the name into the titles,
// and the archive length into the catch-up duration. The name is optional because null and empty
// are separate cases here, and the length stays text so that blank and fractional values can be
// tried.
ChannelLive channel(const QString &id, const std::optional<QString> &name, const QString &archiveDays)
{
    ChannelLive c;
    c.streamId = id;
    c.name = name;
    c.tvArchiveDuration = archiveDays;
    return c;
}

// The ampersand in the password tells the two kinds of address apart: it stays as it is in the
// path of a live address and becomes %26 in a catch-up query, where a bare one would end the
// parameter. The zone differs from the one pinned in the test, so a start written in the viewer's
// zone would show.
const StreamAccount kAccount{QStringLiteral("http://tv.example.com"), QStringLiteral("8080"), QStringLiteral("joe"),
                             QStringLiteral("p&ss"), QStringLiteral("America/New_York")};
} // namespace

class TstLivePlayerViewModel : public QObject {
    Q_OBJECT
    const QList<ChannelLive> m_channels{channel("11", "One", "3"), channel("12", std::nullopt, "7"),
                                        channel("13", "Three", ""), channel("14", "", "1.5")};

private Q_SLOTS:
    void playlist_data()
    {
        QTest::addColumn<bool>("catchUp");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("programme");
        QTest::addColumn<QStringList>("expected");
        const QString t = QStringLiteral("2024-03-09T21:05:59.000"); // local time, pinned below
        QTest::newRow("live, default format") << false << "" << false
                                              << QStringList{"http://tv.example.com:8080/live/joe/p&ss/11.m3u8?t=" + t,
                                                             "http://tv.example.com:8080/live/joe/p&ss/12.m3u8?t=" + t,
                                                             "http://tv.example.com:8080/live/joe/p&ss/13.m3u8?t=" + t,
                                                             "http://tv.example.com:8080/live/joe/p&ss/14.m3u8?t=" + t};
        QTest::newRow("live, .ts") << false << ".ts" << false
                                   << QStringList{"http://tv.example.com:8080/live/joe/p&ss/11.ts.m3u8?t=" + t,
                                                  "http://tv.example.com:8080/live/joe/p&ss/12.ts.m3u8?t=" + t,
                                                  "http://tv.example.com:8080/live/joe/p&ss/13.ts.m3u8?t=" + t,
                                                  "http://tv.example.com:8080/live/joe/p&ss/14.ts.m3u8?t=" + t};
        const QString ts = "http://tv.example.com:8080/streaming/timeshift.php?username=joe&password=p%26ss&stream=";
        const QString start = "&start=2024-03-09:15-05&duration=";
        QTest::newRow("catch-up") << true << ".ts" << false
                                  << QStringList{ts + "11" + start + "4320", ts + "12" + start + "10080",
                                                 ts + "13" + start, ts + "14" + start + "1.5"};
        // A past programme chosen in the guide: it plays its archive, the others live.
        QTest::newRow("live with a past programme")
            << false << "" << true
            << QStringList{"http://tv.example.com:8080/live/joe/p&ss/11.m3u8?t=" + t,
                           ts + "12&start=2024-03-09:13-00&duration=90",
                           "http://tv.example.com:8080/live/joe/p&ss/13.m3u8?t=" + t,
                           "http://tv.example.com:8080/live/joe/p&ss/14.m3u8?t=" + t};
    }
    void playlist()
    {
        QFETCH(bool, catchUp);
        QFETCH(QString, format);
        QFETCH(bool, programme);
        QFETCH(QStringList, expected);
        qputenv("TZ", "Europe/Paris");
        tzset();
        const QDateTime now(QDate(2024, 3, 9), QTime(20, 5, 59), QTimeZone::utc());
        VideoLiveModel argument{1, m_channels, catchUp};
        if (programme) {
            argument.programmeStart = QDateTime(QDate(2024, 3, 9), QTime(18, 0), QTimeZone::utc());
            argument.programmeMinutes = 90;
        }
        QCOMPARE(FullVideoLiveViewModel::playlist(argument, kAccount, format, now), expected);
    }

    void ratiosNamesBackAndResult()
    {
        FullVideoLiveViewModel vm;
        vm.setArgument(VideoLiveModel{2, m_channels, false});
        vm.setWindowRatio(1000.0 / 600.0);
        QCOMPARE(vm.indexVideo(), 2);
        QCOMPARE(vm.channelName(), QString("Three"));
        QStringList names;
        QList<double> ratios;
        for (int i = 0; i < 4; ++i) {
            names << vm.aspectName();
            ratios << vm.aspectRatio();
            vm.toggleAspectRatio();
        }
        QCOMPARE(names, (QStringList{"16:9", "4:3", "2.35:1", "Fit"}));
        QCOMPARE(ratios, (QList<double>{16.0 / 9.0, 4.0 / 3.0, 2.35, 1000.0 / 600.0}));
        QCOMPARE(vm.aspectName(), QString("16:9"));

        // Unnamed channels: "..." over the picture, "channel" and the position in the panel.
        vm.choose(1);
        QCOMPARE(vm.channelName(), QString("..."));
        QCOMPARE(vm.entryTitle(1), qtTrId("channel") + " 1");
        QCOMPARE(vm.entryTitle(3), qtTrId("channel") + " 3"); // an empty name is no name
        QCOMPARE(vm.entryTitle(0), QString("One"));
        vm.choose(9); // outside the list: nothing changes
        QCOMPARE(vm.indexVideo(), 1);

        // Back leaves full screen first, then closes with the position and its channel.
        vm.setFullScreen(true);
        QVERIFY(!vm.backRequest());
        QVERIFY(!vm.isFullScreen());
        QVERIFY(vm.backRequest());
        const QVariantList result = vm.result();
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0).toInt(), 1);
        QCOMPARE(result.at(1).value<ChannelLive>().streamId, std::optional<QString>("12"));
    }
};

QTEST_MAIN(TstLivePlayerViewModel)
#include "tst_live_player_view_model.moc"
