// Where the splash screen goes, and how the phone sign-in reads a full provider link.
#include "presentation/screens/user/sign_in_rules.h"

#include <QTest>

using namespace SignInRules;

// Both tests are table driven: each _data slot fills rows by position, and the slot of the same
// name reads them back by column name. A new column therefore needs a value in every row, in the
// order of the addColumn calls.
class TstSignInRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splashDecision_data()
    {
        QTest::addColumn<bool>("hasAccount");
        QTest::addColumn<bool>("isTV");
        QTest::addColumn<bool>("offers");
        QTest::addColumn<QString>("route");
        // With a saved account neither the layout nor the offers may matter, so the loops make
        // four rows, such as "account tv=1 offers=0", all expecting "welcome".
        for (bool tv : {false, true}) {
            for (bool offers : {false, true}) {
                QTest::addRow("account tv=%d offers=%d", tv, offers) << true << tv << offers << "welcome";
            }
        }
        // Without an account a phone gets the same route with and without offers; only the big
        // screen lets the offers choose, between "intro-tv" and "register-tv".
        QTest::newRow("no account, phone") << false << false << false << "platform-pick";
        QTest::newRow("no account, phone, offers") << false << false << true << "platform-pick";
        QTest::newRow("no account, big screen, offers") << false << true << true << "intro-tv";
        QTest::newRow("no account, big screen") << false << true << false << "register-tv";
    }
    void splashDecision()
    {
        QFETCH(bool, hasAccount);
        QFETCH(bool, isTV);
        QFETCH(bool, offers);
        QFETCH(QString, route);
        QCOMPARE(splashRoute(hasAccount, isTV, offers), route);
    }

    void fullLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("server");
        // The server keeps scheme, host and port and loses path and query; keys such as type and
        // output are passed over.
        QTest::newRow("path, credentials and other keys, explicit port")
            << "https://tv.example.net:8443/get.php?username=ann&password=s3cret&type=m3u_plus&output=ts" << true
            << "ann"
            << "s3cret"
            << "https://tv.example.net:8443";
        QTest::newRow("no port named: none kept")
            << "http://tv.example.net/get.php?username=ann&password=pw" << true << "ann"
            << "pw"
            << "http://tv.example.net";
        QTest::newRow("default port named explicitly is kept")
            << "http://tv.example.net:80/x?username=a&password=b" << true << "a"
            << "b"
            << "http://tv.example.net:80";
        // A missing value comes back as the four-letter text "null", not as an empty string, and
        // the link still counts as valid.
        QTest::newRow("missing password reads null")
            << "http://tv.example.net:8080/get.php?username=ann" << true << "ann"
            << "null"
            << "http://tv.example.net:8080";
        QTest::newRow("missing both read null") << "http://tv.example.net/get.php" << true << "null"
                                                << "null"
                                                << "http://tv.example.net";
        // Decoding has to follow the splitting of the query: p%26q%3D reads "p&q=", while decoding
        // first would end the password at the ampersand.
        QTest::newRow("encoded values are decoded")
            << "http://h.example/p?username=a%20b&password=p%26q%3D" << true << "a b"
            << "p&q="
            << "http://h.example";
        // Host, port and both credentials are present, yet the link is refused for want of a path;
        // "/x" above is path enough.
        QTest::newRow("no path") << "http://tv.example.net:8080?username=ann&password=pw" << false << ""
                                 << ""
                                 << "";
        QTest::newRow("not an address") << "ann and pw" << false << ""
                                        << ""
                                        << "";
        QTest::newRow("empty") << "" << false << ""
                               << ""
                               << "";
        QTest::newRow("no host") << "file:///etc/passwd?username=x" << false << ""
                                 << ""
                                 << "";
    }
    void fullLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, valid);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, server);
        const auto parsed = parseFullLink(link);
        QCOMPARE(parsed.has_value(), valid);
        // A failed QCOMPARE leaves the slot, so the optional is dereferenced only when it holds a
        // value. The empty texts of the invalid rows are fillers and are not compared.
        if (valid)
            QCOMPARE(*parsed, (LinkAccount{username, password, server}));
    }
};

QTEST_GUILESS_MAIN(TstSignInRules)
#include "tst_sign_in_rules.moc"
