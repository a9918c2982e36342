// Channel and movie names come in every script: with the program's own font first, the
// machine's fonts (installed by the set-up script) fill in Chinese, Japanese, Korean,
// Devanagari and emoji, so no name is drawn as empty boxes.
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

class TstScriptFonts : public QObject {
    Q_OBJECT
    QString m_family;

private Q_SLOTS:
    void initTestCase()
    {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/Tavolin/assets/fonts/DejaVuSans.ttf"));
        QVERIFY(id >= 0);
        m_family = QFontDatabase::applicationFontFamilies(id).value(0);
        QVERIFY(!m_family.isEmpty());
    }

    void namesInEveryScriptHaveGlyphs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << QStringLiteral("新闻频道");
        QTest::newRow("Japanese") << QStringLiteral("ニュース");
        QTest::newRow("Korean") << QStringLiteral("뉴스 채널");
        QTest::newRow("Devanagari") << QStringLiteral("समाचार चैनल");
        QTest::newRow("emoji") << QStringLiteral("\U0001F4FA\U0001F3AC");
        QTest::newRow("mixed") << QStringLiteral("Sport \u4F53\u80B2 \u0916\u0947\u0932 \u26BD");
    }
    void namesInEveryScriptHaveGlyphs()
    {
        QFETCH(QString, name);
        QFont font(m_family);
        font.setPixelSize(20);
        QTextLayout layout(name, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> indexes = run.glyphIndexes();
            for (int i = 0; i < indexes.size(); ++i) {
                // Glyph 0 is the font's "missing" box.
                QVERIFY2(indexes.at(i) != 0, qPrintable(run.rawFont().familyName() + " lacks a glyph"));
                ++glyphs;
            }
        }
        QVERIFY(glyphs > 0);
    }
};

QTEST_MAIN(TstScriptFonts)
#include "tst_script_fonts.moc"
