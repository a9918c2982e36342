// The walk report counts the keys a remote presses, so that the key walk knows which
// answer belongs to which key: a Shift that the window system sends with a key on its
// keycode's shifted level (a media key sent by name, for one) is part of that key.
#include "presentation/navigation/walk_report.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The key count of the report's last line (-1 before its first).
int keysReported(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    return lines.isEmpty() ? -1
                           : QJsonDocument::fromJson(lines.last()).object().value(QStringLiteral("keys")).toInt(-1);
}

} // namespace

class TstWalkReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countsEachKeyOnceWithTheModifiersItBrings()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("report.jsonl"));
        QQuickWindow window;
        window.resize(200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WalkReport report(&window, nullptr, path);
        QTRY_COMPARE(keysReported(path), 0);

        // A plain arrow, press and release.
        QTest::keyClick(&window, Qt::Key_Left);
        QTRY_COMPARE(keysReported(path), 1);
        // A pause key from the shifted level of its keycode, as the window system delivers
        // it: Shift down, the key, Shift up, then the key's release (read unshifted).
        // (Media keys type no character: sent as events, keyPress knows none for them.)
        QTest::sendKeyEvent(QTest::Press, &window, Qt::Key_Shift, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Press, &window, Qt::Key_MediaPause, QString(), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Release, &window, Qt::Key_Shift, QString(), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Release, &window, Qt::Key_MediaPlay, QString(), Qt::NoModifier);
        QTRY_COMPARE(keysReported(path), 2);
        // And the next key is the third.
        QTest::keyClick(&window, Qt::Key_Down);
        QTRY_COMPARE(keysReported(path), 3);
    }
};

QTEST_MAIN(TstWalkReport)
#include "tst_walk_report.moc"
