// Rows of names read in the screen's direction whatever each name's script: a Latin
// channel on an Arabic screen starts at the right like its neighbours, a Hebrew or
// Arabic one on an English screen starts at the left, and a line cut short keeps its
// words in that order with the ellipsis at the end of the reading line.
#include "app/my_app.h"
#include "test_helpers.h"
#include "qml_screen.h"

#include <QTest>

namespace {

const QByteArray kRows = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    width: 500; height: 400
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true
    Column {
        anchors.fill: parent
        CardLiveItem { objectName: "latin"; width: 300; height: 40; title: "News Channel 4" }
        CardLiveItem { objectName: "hebrew"; width: 300; height: 40; title: "ערוץ חדשות 4" }
        CardLiveItem {
            objectName: "long"; width: 220; height: 40
            title: "קנאה ערוץ Şahin Kids Music World Drama Channel 12"
        }
        Row {
            CardChannelMovieItem {
                objectName: "poster"; width: 200; height: 190
                title: "קנאה ערוץ Şahin Kids Music World Drama Channel"
            }
            CardEpisodeItem {
                objectName: "episode"; width: 260; height: 120
                title: "קנאה ערוץ Şahin Kids Music World Drama Channel 12"
            }
        }
    }
}
)";

// The players' bars: the on-demand title bar, the live page's channel and programme, the
// live banner's name and programme on now. Each is given a title that starts in the other
// script than the screen's, long enough to be cut.
const QByteArray kPlayerBars = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 500; height: 400
    required property string mixed
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true
    PlayerController { id: player; nullOutputs: true; hardwareDecoding: false }
    VodPlayerViewModel { id: vodModel }
    Column {
        anchors.fill: parent
        VodControlsOverlay {
            objectName: "vodBar"; width: 420; height: 130
            viewModel: vodModel; player: player; title: win.mixed; aspectLabel: "16:9"; isFullScreen: false
        }
        VlcPlayerLiveControls {
            objectName: "liveBar"; width: 420; height: 150
            player: player; channel: null; prefs: null; channelName: win.mixed; aspectLabel: "16:9"; isFullScreen: false
            programme: true; programmeTitle: win.mixed
        }
        ChannelBanner {
            objectName: "banner"; width: 420
            number: "4"; name: win.mixed; logo: ""; streamId: ""; programmeLine: win.mixed
        }
    }
}
)";

QQuickItem *titleOf(QmlScreen &screen, const char *row)
{
    const QString name = QString::fromLatin1(row) == QLatin1String("episode") ? QStringLiteral("episodeTitle")
                                                                              : QStringLiteral("title");
    return screen.item(QString::fromLatin1(row))->findChild<QQuickItem *>(name);
}

} // namespace

class TstReadingDirection : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
    }
    void cleanup() { m_app->localisation().setLanguage(QStringLiteral("en")); }
    void cleanupTestCase() { m_app.reset(); }

    void marksOnlyWhatRunsTheOtherWay()
    {
        FormatHelper &format = m_app->format();
        m_app->localisation().setLanguage(QStringLiteral("en"));
        QCOMPARE(format.inReadingDirection(QStringLiteral("News 4")), QStringLiteral("News 4"));
        QCOMPARE(format.inReadingDirection(QStringLiteral("ערוץ 4")), QStringLiteral("\u200Eערוץ 4"));
        QCOMPARE(format.inReadingDirection(QString()), QString());
        m_app->localisation().setLanguage(QStringLiteral("ar"));
        QCOMPARE(format.inReadingDirection(QStringLiteral("News 4")), QStringLiteral("\u200FNews 4"));
        QCOMPARE(format.inReadingDirection(QStringLiteral("قناة 4")), QStringLiteral("قناة 4"));
    }

    // A programme's times inside a right-to-left line (the live banner's "on now"): they
    // stay in their order and stand first, at the right, before the title.
    void timesKeepTheirOrderInARightToLeftLine()
    {
        FormatHelper &format = m_app->format();
        m_app->localisation().setLanguage(QStringLiteral("ar"));
        for (const QString &times : {QStringLiteral("05:00 - 07:00"), QStringLiteral("5:00 AM - 7:00 AM")}) {
            QQuickItem line; // what drawnAt reads: the text and its font
            line.setProperty("text",
                             format.inReadingDirection(format.leftToRightPiece(times) + QStringLiteral("  الأخبار")));
            line.setProperty("font", QFont());
            const qreal start = QmlScreen::drawnAt(&line, times.left(4));
            const qreal end = QmlScreen::drawnAt(&line, times.right(4));
            const qreal title = QmlScreen::drawnAt(&line, QStringLiteral("الأخبار"));
            QVERIFY2(start >= 0 && end >= 0 && title >= 0, qPrintable(times));
            QVERIFY2(
                start < end && title < start,
                qPrintable(
                    QStringLiteral("%1: times at %2 and %3, title at %4").arg(times).arg(start).arg(end).arg(title)));
        }
        QCOMPARE(format.leftToRightPiece(QString()), QString());
        m_app->localisation().setLanguage(QStringLiteral("en"));
        QCOMPARE(format.leftToRightPiece(QStringLiteral("05:00 - 07:00")), QStringLiteral("05:00 - 07:00"));
    }

    void rowsReadInTheScreensDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }
    void rowsReadInTheScreensDirection()
    {
        QFETCH(QString, language);
        const bool rightToLeft = language == QLatin1String("ar");
        m_app->localisation().setLanguage(language);
        QmlScreen screen(kRows);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        const int start = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        for (const char *row : {"latin", "hebrew", "long"})
            QCOMPARE(titleOf(screen, row)->property("effectiveHorizontalAlignment").toInt(), start);

        // Cut short, the name still begins where the line begins and ends in the ellipsis:
        // a channel row, a poster's title and an episode's title alike.
        for (const char *row : {"long", "poster", "episode"}) {
            QQuickItem *cut = titleOf(screen, row);
            QVERIFY(cut);
            QCOMPARE(cut->property("effectiveHorizontalAlignment").toInt(), start);
            QTRY_VERIFY2(cut->property("truncated").toBool(), row);
            const qreal first = QmlScreen::drawnAt(cut, QStringLiteral("קנאה"));
            const qreal latin = QmlScreen::drawnAt(cut, QStringLiteral("Şahin"));
            QVERIFY2(first >= 0 && latin >= 0, qPrintable(cut->property("text").toString()));
            QVERIFY2(
                rightToLeft ? first > latin : first < latin,
                qPrintable(QStringLiteral("%1: first word at %2, Latin word at %3").arg(row).arg(first).arg(latin)));
        }
    }

    // Cut short, a player's title still starts where the screen's reading line starts.
    // Started in the language (a switch while shown would build the players again).
    void playerBarsReadInTheScreensDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mixed");
        QTest::addColumn<QString>("firstWord");
        QTest::addColumn<QString>("otherWord");
        QTest::newRow("English, a Hebrew title")
            << "en" << QStringLiteral("קנאה ערוץ Şahin Kids Music World Drama Channel Twelve Plus One") << "קנאה"
            << "Şahin";
        QTest::newRow("Arabic, a Latin title")
            << "ar" << QStringLiteral("Şahin Kids Music World Drama Channel قناة الأخبار الدولية اثنا عشر") << "Şahin"
            << "قناة";
    }
    void playerBarsReadInTheScreensDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, mixed);
        QFETCH(QString, firstWord);
        QFETCH(QString, otherWord);
        const bool rightToLeft = language == QLatin1String("ar");
        m_app->localisation().setLanguage(language);
        QmlScreen screen(kPlayerBars, {{QStringLiteral("mixed"), mixed}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        const int start = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        const QList<QPair<const char *, const char *>> bars = {{"vodBar", "title"},
                                                               {"liveBar", "channelName"},
                                                               {"liveBar", "programmeTitle"},
                                                               {"banner", "bannerName"},
                                                               {"banner", "bannerNow"}};
        for (const auto &[bar, name] : bars) {
            const QString where = QStringLiteral("%1 %2").arg(QLatin1String(bar), QLatin1String(name));
            QQuickItem *title = screen.item(QString::fromLatin1(bar))->findChild<QQuickItem *>(QLatin1String(name));
            QVERIFY2(title, qPrintable(where));
            QCOMPARE(title->property("effectiveHorizontalAlignment").toInt(), start);
            QTRY_VERIFY2(title->property("truncated").toBool(), qPrintable(where));
            const qreal first = QmlScreen::drawnAt(title, firstWord);
            const qreal other = QmlScreen::drawnAt(title, otherWord);
            QVERIFY2(first >= 0 && other >= 0,
                     qPrintable(where + QStringLiteral(": ") + title->property("text").toString()));
            QVERIFY2(
                rightToLeft ? first > other : first < other,
                qPrintable(QStringLiteral("%1: first word at %2, other word at %3").arg(where).arg(first).arg(other)));
        }
    }
};

QTEST_MAIN(TstReadingDirection)
#include "tst_reading_direction.moc"
