// The trailer dialog in a real window: the picture until the video shows, "Exit" first in
// focus, the play/pause label, the player released however the dialog closes; and without
// any yt-dlp the picture stays and "Exit" still closes. A stand-in yt-dlp resolves every
// trailer to a clip of the local test provider.
#include "app/my_app.h"
#include "test_helpers.h"
#include "presentation/widgets/trailer_session.h"
#include "demo/provider_catalogue.h"
#include "demo/provider_streams.h"
#include "qml_screen.h"
#include "stand_in_ytdlp.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <clocale>

namespace {
// Milliseconds. Used where a step waits on the player, because the five-second default of the QTRY
// macros is shorter.
constexpr int kWait = 20000;

// The address replaces %1 inside a QML string literal without escaping, so it must hold no quote
// or backslash. The window opens the dialog itself once it is complete, so a test finds the
// trailer already started.
QByteArray dialogWindow(const QString &picture)
{
    return QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 800; height: 500
    KeyDispatcher { window: win }
    DialogTrailerYoutube { id: dialog; objectName: "dialog"; trailerId: "dQw4w9WgXcQ"; image: "%1" }
    Component.onCompleted: dialog.open()
}
)")
        .arg(picture)
        .toUtf8();
}
} // namespace

class TstGuiTrailerDialog : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    // Held by pointer so that initTestCase can set the data directory in the environment before
    // the constructor runs.
    std::unique_ptr<MyApp> m_app;
    TestProvider m_provider;
    std::unique_ptr<ProviderStreams> m_streams;

    // The property yields null if it holds no session. Callers use the result unchecked, so the
    // dialog has to be open when they ask.
    TrailerSession *session(const QmlScreen &screen) const
    {
        return screen.object("dialog")->property("session").value<TrailerSession *>();
    }
    QString toggleText(const QmlScreen &screen) const
    {
        return screen.item("toggleButton")->property("title").toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        QVERIFY(m_provider.start());
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
        ProviderCatalogue::installPictures(m_provider);
    }
    void cleanupTestCase() { m_app.reset(); }

    // Opening starts the trailer and the second button reads "pause"; pressing it pauses and
    // it reads "play". Closing releases the player at once.
    void playsPausesAndReleases_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("closed by Exit") << true;
        QTest::newRow("closed by Back") << false;
    }
    void playsPausesAndReleases()
    {
        QFETCH(bool, byExit);
        StandInYtDlp ytdlp(m_streams->trailerAddress());
        QVERIFY(ytdlp.isValid());
        QmlScreen screen(dialogWindow(m_provider.baseUrl() + "/pictures/poster.png"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("exitButton"));
        QTRY_VERIFY(screen.item("trailerPicture")->isVisible());
        TrailerSession *trailer = session(screen);
        QVERIFY(trailer->player());
        QTRY_VERIFY_WITH_TIMEOUT(trailer->videoShown(), kWait);
        QVERIFY(!screen.item("trailerPicture")->isVisible());
        QVERIFY(!screen.item("trailerFailure")->isVisible());
        QTRY_COMPARE(toggleText(screen), qtTrId("pause"));
        QVERIFY(screen.choose(screen.item("toggleButton")));
        QTRY_COMPARE(toggleText(screen), qtTrId("play"));
        QVERIFY(!trailer->playing());
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(toggleText(screen), qtTrId("pause"));
        QPointer<PlayerController> player = trailer->player();
        QSignalSpy released(player.data(), &PlayerController::disposed);
        if (byExit)
            QVERIFY(screen.choose(screen.item("exitButton")));
        else
            screen.press(Qt::Key_Escape);
        QTRY_VERIFY(!screen.object("dialog")->property("visible").toBool());
        QCOMPARE(released.size(), 1);
        QCOMPARE(trailer->player(), nullptr);
        QVERIFY(!trailer->playing());
        QTRY_VERIFY(player.isNull());
        QVERIFY(ytdlp.recordedArgs().contains("https://www.youtube.com/watch?v=dQw4w9WgXcQ"));
    }

    // A machine without yt-dlp: the picture stays, the label reads "play", "Exit" closes.
    void withoutYtDlpThePictureStays()
    {
        StandInYtDlp none{QString()};
        QVERIFY(none.isValid());
        QmlScreen screen(dialogWindow(m_provider.baseUrl() + "/pictures/cover.png"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("exitButton"));
        TrailerSession *trailer = session(screen);
        QSignalSpy errors(trailer->player(), &PlayerController::errorOccurred);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), kWait);
        QVERIFY(screen.item("trailerPicture")->isVisible());
        // The dialog says, in words, that the trailer will not play.
        QTRY_VERIFY(screen.item("trailerFailure")->isVisible());
        QCOMPARE(screen.item("trailerFailure")->property("text").toString(), qtTrId("trailer_cannot_play"));
        QTRY_COMPARE(screen.item("trailerPicture")->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(toggleText(screen), qtTrId("play"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(!screen.object("dialog")->property("visible").toBool());
        QCOMPARE(trailer->player(), nullptr);
    }
};

int main(int argc, char **argv)
{
    // The graphics API has to be chosen before the first window sets up its scene graph.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    // QGuiApplication takes the locale from the environment on Unix, so this has to follow it.
    // libmpv needs "C" number formatting and refuses to create a player otherwise.
    std::setlocale(LC_NUMERIC, "C");
    TstGuiTrailerDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gui_trailer_dialog.moc"
