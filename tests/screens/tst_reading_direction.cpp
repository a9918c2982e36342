// Rows of names read in the screen's direction whatever each name's script: a Latin
// channel on an Arabic screen starts at the right like its neighbours, a Hebrew or
// Arabic one on an English screen starts at the left, and a line cut short keeps its
// words in that order with the ellipsis at the end of the reading line.
#include "app/my_app.h"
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
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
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
};

QTEST_MAIN(TstReadingDirection)
#include "tst_reading_direction.moc"
