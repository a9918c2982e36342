/*
 * Drives two text helpers from data tables: sanitizeString turns a loosely typed value into an
 * optional text, and maskPassword replaces a password inside a text with bullets. QtTest runs the
 * slot ending in _data first, then the slot of the same name once per row, and QFETCH picks the
 * columns by name. No state passes from one row to the next.
 */
#include "helpers/formatting.h"
#include "helpers/masking.h"

#include <QTest>

class TstHelpersText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sanitize_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        // A null text inside a valid variant counts as absent, just like an empty variant or a
        // nullptr.
        QTest::newRow("empty text") << QVariant(QString()) << false << QString();
        QTest::newRow("nothing") << QVariant() << false << QString();
        QTest::newRow("null") << QVariant::fromValue(nullptr) << false << QString();
        // Zero is a value, so presence must not be decided by truthiness.
        QTest::newRow("zero") << QVariant(0) << true << "0";
        QTest::newRow("integer") << QVariant(qint64(1712345678)) << true << "1712345678";
        QTest::newRow("4.5") << QVariant(4.5) << true << "4.5";
        // A whole double keeps one decimal, so 5.0 gives "5.0" while the integer 0 gives "0".
        QTest::newRow("5.0") << QVariant(5.0) << true << "5.0";
        QTest::newRow("4.1 shortest") << QVariant(4.1) << true << "4.1";
        QTest::newRow("text") << QVariant("Active") << true << "Active";
        QTest::newRow("bool") << QVariant(true) << true << "true";
    }
    void sanitize()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, present);
        QFETCH(QString, text);
        const auto out = sanitizeString(value);
        QCOMPARE(out.has_value(), present);
        // Dereferencing an empty optional is undefined, so absent rows stop at the check above.
        if (present)
            QCOMPARE(*out, text);
    }

    void mask_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        // The mask has one bullet per password character: "s3cr" gives four.
        const QString d4 = QString(4, QChar(0x2022));
        QTest::newRow("query") << "http://h:80/player_api.php?username=u&password=s3cr"
                               << "s3cr"
                               << "http://h:80/player_api.php?username=u&password=" + d4;
        QTest::newRow("path, twice") << "http://h/live/u/s3cr/1.ts s3cr"
                                     << "s3cr"
                                     << "http://h/live/u/" + d4 + "/1.ts " + d4;
        // The encoded form has eight characters but the mask has four, the length of the plain
        // "a&b ".
        QTest::newRow("encoded") << "password=a%26b%20"
                                 << "a&b "
                                 << "password=" + d4;
        QTest::newRow("plus form") << "password=a+b"
                                   << "a b"
                                   << "password=" + QString(3, QChar(0x2022));
        // An empty search text matches between all characters, so it has to leave the text alone.
        QTest::newRow("empty password") << "nothing to hide"
                                        << ""
                                        << "nothing to hide";
    }
    void mask()
    {
        QFETCH(QString, text);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        QCOMPARE(maskPassword(text, password), expected);
    }
};

QTEST_GUILESS_MAIN(TstHelpersText)
#include "tst_helpers_text.moc"
