// The guide reader against a table of guide files of odd shapes, fed whole and
// one byte at a time (a network answer may split anywhere), plain and gzip.
#include "repository/api/gzip_stream.h"
#include "repository/models/xmltv_reader.h"

#include <QTest>
#include <zlib.h>

namespace {
struct ReadResult {
    bool ok = false;
    QString error;
    QList<GuideProgramme> programmes;
    qint64 skipped = 0;
};

ReadResult readGuide(const QByteArray &file, qsizetype piece)
{
    ReadResult out;
    XmltvReader reader([&](GuideProgramme &&p) {
        out.programmes.append(std::move(p));
        return true;
    });
    GzipStream body([&](QByteArrayView bytes) { return reader.feed(bytes); });
    bool ok = true;
    for (qsizetype at = 0; ok && at < file.size(); at += piece)
        ok = body.feed(QByteArrayView(file.constData() + at, std::min(piece, file.size() - at)));
    ok = ok && body.finish() && reader.finish();
    out.ok = ok;
    out.error = !body.error().isEmpty() ? body.error() : reader.error();
    out.skipped = reader.skipped();
    return out;
}

QByteArray gzip(const QByteArray &data)
{
    z_stream zs{};
    deflateInit2(&zs, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&zs, uLong(data.size()))) + 32, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QByteArray tv(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"x\">" + body + "</tv>\n";
}

constexpr qint64 k20240301 = 1709251200; // 2024-03-01 00:00:00 UTC
constexpr qint64 kUnreadable = std::numeric_limits<qint64>::min();
} // namespace

class TstXmltvReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timeForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("utc");
        QTest::newRow("full, +0100") << "20240301120000 +0100" << k20240301 + 11 * 3600;
        QTest::newRow("full, -0530") << "20240301120000 -0530" << k20240301 + 17 * 3600 + 1800;
        QTest::newRow("zone with a colon") << "20240301120000 +01:00" << k20240301 + 11 * 3600;
        QTest::newRow("no space before the zone") << "20240301120000+0000" << k20240301 + 12 * 3600;
        QTest::newRow("no zone is UTC") << "20240301120000" << k20240301 + 12 * 3600;
        QTest::newRow("minutes only") << "202403011230" << k20240301 + 12 * 3600 + 1800;
        QTest::newRow("date only") << "20240301" << k20240301;
        QTest::newRow("date only with zone") << "20240301 +0200" << k20240301 - 2 * 3600;
        QTest::newRow("leap day") << "20240229000000 +0000" << k20240301 - 86400;
        QTest::newRow("year 1900") << "19000101000000 +0000" << qint64(-2208988800);
        QTest::newRow("year 9999") << "99991231235959 +0000" << qint64(253402300799);
        QTest::newRow("surrounding blanks") << "  20240301000000 +0000 " << k20240301;
        QTest::newRow("no leap day in 2023") << "20230229000000" << kUnreadable;
        QTest::newRow("month 13") << "20241301000000" << kUnreadable;
        QTest::newRow("hour 24") << "20240301240000" << kUnreadable;
        QTest::newRow("ten digits") << "2024030112" << kUnreadable;
        QTest::newRow("bad zone") << "20240301120000 +1" << kUnreadable;
        QTest::newRow("words") << "tomorrow" << kUnreadable;
        QTest::newRow("empty") << "" << kUnreadable;
    }
    void timeForms()
    {
        QFETCH(QString, text);
        QFETCH(qint64, utc);
        const std::optional<qint64> read = xmltv::parseTime(text);
        if (utc == kUnreadable)
            QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
        else
            QCOMPARE(read.value_or(kUnreadable), utc);
    }

    void files_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error"); // a part of the reason
        QTest::addColumn<int>("programmes");
        QTest::addColumn<QString>("firstTitle");

        const QByteArray one = "<programme start=\"20240301120000 +0000\" stop=\"20240301130000 +0000\" "
                               "channel=\"a.tv\"><title>News</title></programme>";
        QTest::newRow("plain") << tv(one) << true << QString() << 1 << "News";
        QTest::newRow("channels, unknown elements and elements out of order")
            << tv("<channel id=\"a.tv\"><display-name>A</display-name><icon src=\"http://x/a.png\"/></channel>"
                  "<future-thing><deep><deeper>x</deeper></deep></future-thing>"
                  "<programme channel=\"a.tv\" start=\"20240301120000\"><desc>D</desc><new-element a=\"1\">"
                  "<title>not this</title></new-element><title lang=\"en\">First</title>"
                  "<title lang=\"de\">Erste</title></programme>"
                  "<channel id=\"b.tv\"/>")
            << true << QString() << 1 << "First";
        QTest::newRow("character, numeric and predefined entities")
            << tv("<programme channel=\"a\" start=\"20240301\"><title>Tom &amp; Jerry &#233;&#x00E9; &lt;3 "
                  "&quot;&apos;</title></programme>")
            << true << QString() << 1 << "Tom & Jerry éé <3 \"'";
        QTest::newRow("an HTML name left in a text")
            << tv("<programme channel=\"a\" start=\"20240301\"><title>A&nbsp;B &bogus; C</title></programme>") << true
            << QString() << 1 << QString::fromUtf8("A\u00a0B &bogus; C");
        QTest::newRow("CDATA") << tv(
            "<programme channel=\"a\" start=\"20240301\"><title><![CDATA[<b>Bold</b>]]></title></programme>")
                               << true << QString() << 1 << "<b>Bold</b>";
        QTest::newRow("declared ISO-8859-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv><programme channel=\"a\" "
                          "start=\"20240301\"><title>Caf\xe9</title></programme></tv>")
            << true << QString() << 1 << QString::fromUtf8("Café");
        QTest::newRow("declared windows-1251")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?><tv><programme channel=\"a\" "
                          "start=\"20240301\"><title>\xcd\xee\xe2\xee\xf1\xf2\xe8</title></programme></tv>")
            << true << QString() << 1 << QString::fromUtf8("Новости");
        QTest::newRow("a programme without channel or start is skipped")
            << tv("<programme start=\"20240301\"><title>no channel</title></programme>"
                  "<programme channel=\"a\"><title>no start</title></programme>"
                  "<programme channel=\"a\" start=\"someday\"><title>bad start</title></programme>"
                  "<programme channel=\"a\" start=\"20240301\"><title>kept</title></programme>")
            << true << QString() << 1 << "kept";
        QTest::newRow("a DOCTYPE naming an outside DTD is not fetched")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tv SYSTEM \"http://127.0.0.1:9/xmltv.dtd\">")
                   + tv(one).mid(tv(one).indexOf("<tv"))
            << true << QString() << 1 << "News";
        QTest::newRow("empty") << QByteArray() << false << "empty" << 0 << QString();
        QTest::newRow("blanks only") << QByteArray("  \n") << false << "empty" << 0 << QString();
        QTest::newRow("no programme at all") << tv("") << true << QString() << 0 << QString();
        QTest::newRow("cut in the middle")
            << tv(one + one).left(tv(one + one).size() - 40) << false << "middle" << 1 << "News";
        QTest::newRow("malformed") << tv("<programme channel=\"a\" start=\"20240301\"><title>x</desc></programme>")
                                   << false << "not readable XML" << 0 << QString();
        QTest::newRow("an HTML error page with status 200")
            << QByteArray("<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>") << false
            << "not a guide" << 0 << QString();
        QTest::newRow("a JSON error") << QByteArray("{\"user_info\":{\"auth\":0}}") << false << "not readable XML" << 0
                                      << QString();
        QTest::newRow("an unknown declared encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such-set\"?><tv></tv>") << false << "XML" << 0
            << QString();
        QTest::newRow("entities declared inside (billion laughs)")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                          "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
                          "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">"
                          "]><tv><programme channel=\"a\" start=\"20240301\"><title>&i;</title></programme></tv>")
            << false << "entities" << 0 << QString();
        QTest::newRow("an external entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<tv><programme channel=\"a\" start=\"20240301\"><title>&x;</title></programme></tv>")
            << false << "entities" << 0 << QString();
    }
    void files()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(int, programmes);
        QFETCH(QString, firstTitle);
        for (const QByteArray &body : {file, gzip(file)}) {
            for (qsizetype piece : {qsizetype(1 << 20), qsizetype(1), qsizetype(7)}) {
                const ReadResult read = readGuide(body, piece);
                const QByteArray where = (body == file ? "plain" : "gzip") + QByteArray(" in pieces of ")
                                         + QByteArray::number(piece) + ": " + read.error.toUtf8();
                QVERIFY2(read.ok == ok, where.constData());
                if (!ok)
                    QVERIFY2(read.error.contains(error), where.constData());
                QCOMPARE(read.programmes.size(), programmes);
                if (programmes > 0)
                    QCOMPARE(read.programmes.first().title, firstTitle);
            }
        }
    }

    void readsEveryField()
    {
        const QByteArray file = tv(
            "<programme start=\"20240301203000 +0100\" stop=\"20240301220000 +0100\" channel=\"  Movie.HD \">"
            "<title lang=\"en\">Film</title><sub-title>Part two</sub-title><desc lang=\"en\">Long story.</desc>"
            "<category>Movie</category><category>Drama</category><category>Movie</category>"
            "<episode-num system=\"xmltv_ns\">1.4.0/1</episode-num><episode-num system=\"dd_progid\">EP1</episode-num>"
            "<icon src=\"http://img/1.jpg\"/><rating system=\"MPAA\"><value>PG-13</value></rating>"
            "<star-rating><value>7/10</value></star-rating></programme>"
            "<programme start=\"20240301220000 +0100\" channel=\"x\"><title>Show</title>"
            "<episode-num system=\"xmltv_ns\">0.0.</episode-num><episode-num system=\"onscreen\">S01E01"
            "</episode-num></programme>");
        const ReadResult read = readGuide(file, 5);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.programmes.size(), 2);
        const GuideProgramme &p = read.programmes.at(0);
        QCOMPARE(p.channel, QStringLiteral("Movie.HD"));
        QCOMPARE(p.start, k20240301 + 19 * 3600 + 1800);
        QCOMPARE(p.stop.value_or(-1), k20240301 + 21 * 3600);
        QCOMPARE(p.subTitle, QStringLiteral("Part two"));
        QCOMPARE(p.description, QStringLiteral("Long story."));
        QCOMPARE(p.category, QStringLiteral("Movie, Drama"));
        QCOMPARE(p.episodeNum, QStringLiteral("S2 E5"));
        QCOMPARE(p.icon, QStringLiteral("http://img/1.jpg"));
        QCOMPARE(p.rating, QStringLiteral("PG-13"));
        QVERIFY(!read.programmes.at(1).stop);
        QCOMPARE(read.programmes.at(1).episodeNum, QStringLiteral("S01E01")); // on-screen form first
    }

    void aHugeTitleIsClippedNotKept()
    {
        const QByteArray title(10 * 1024 * 1024, 'x');
        const ReadResult read = readGuide(
            tv("<programme channel=\"a\" start=\"20240301\"><title>" + title + "</title><desc>d</desc></programme>"),
            64 * 1024);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.programmes.size(), 1);
        QCOMPARE(read.programmes.first().title.size(), XmltvReader::kMaxTitle);
        QCOMPARE(read.programmes.first().description, QStringLiteral("d"));
    }

    void aDamagedGzipBodyFails()
    {
        QByteArray body = gzip(tv("<programme channel=\"a\" start=\"20240301\"><title>x</title></programme>"));
        QVERIFY(readGuide(body, 3).ok);
        const ReadResult cut = readGuide(body.left(body.size() - 6), 3);
        QVERIFY(!cut.ok);
        QVERIFY2(cut.error.contains(QLatin1String("gzip")), qPrintable(cut.error));
        body[body.size() / 2] = char(body[body.size() / 2] ^ 0x5A);
        body[body.size() / 2 + 1] = char(body[body.size() / 2 + 1] ^ 0x33);
        QVERIFY(!readGuide(body, 3).ok);
    }

    void twoGzipMembersReadAsOneFile()
    {
        const QByteArray file = tv("<programme channel=\"a\" start=\"20240301\"><title>x</title></programme>");
        const qsizetype half = file.size() / 2;
        const ReadResult read = readGuide(gzip(file.left(half)) + gzip(file.mid(half)), 4);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.programmes.size(), 1);
    }

    void episodeNumbers_data()
    {
        QTest::addColumn<QString>("ns");
        QTest::addColumn<QString>("shown");
        QTest::newRow("season and episode") << "2.9.0/1"
                                            << "S3 E10";
        QTest::newRow("with totals") << "0/5.3/10."
                                     << "S1 E4";
        QTest::newRow("episode only") << ".4."
                                      << "E5";
        QTest::newRow("nothing") << ".."
                                 << "";
        QTest::newRow("not a number") << "a.b"
                                      << "";
    }
    void episodeNumbers()
    {
        QFETCH(QString, ns);
        QFETCH(QString, shown);
        QCOMPARE(xmltv::episodeFromXmltvNs(ns), shown);
    }
};

QTEST_GUILESS_MAIN(TstXmltvReader)
#include "tst_xmltv_reader.moc"
