// Reading rules of the account and settings records.
#include "repository/models/settings_model.h"
#include "repository/models/user_model.h"

#include <QTest>

// Pins down how loosely account records and how strictly settings records are read from JSON, and
// that both survive the way into a map and back.
class TstAccountRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each value is a piece of raw JSON, quotes included, with whether the field should then be
    // present and its text. Null and "" both count as absent, while 0 is a real value and must
    // stay.
    void userInfoFields_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << QByteArray("1712345678") << true << "1712345678";
        QTest::newRow("null") << QByteArray("null") << false << QString();
        QTest::newRow("empty text") << QByteArray("\"\"") << false << QString();
        QTest::newRow("text") << QByteArray("\"1712345678\"") << true << "1712345678";
        QTest::newRow("zero") << QByteArray("0") << true << "0";
        // Larger than 32 bits can hold (4294967295 at most), so a reader that went through a
        // 32-bit integer would change the digits.
        QTest::newRow("big") << QByteArray("99999999999") << true << "99999999999";
    }
    void userInfoFields()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, present);
        QFETCH(QString, text);
        // The same piece goes into five fields of both records, so one data row checks that they
        // share one reading rule, whether the provider sends numbers or texts.
        const QByteArray json = "{\"user_info\":{\"exp_date\":" + value + ",\"auth\":" + value + ",\"username\":"
                                + value + "},\"server_info\":{\"port\":" + value + ",\"timezone\":" + value + "}}";
        const UserModel user = UserModel::fromProviderJson(json.toStdString(), "acc", QString("http://h"), 1);
        QVERIFY(user.userInfo);
        QVERIFY(user.serverInfo);
        for (const auto &field : {user.userInfo->expDate, user.userInfo->auth, user.userInfo->username,
                                  user.serverInfo->port, user.serverInfo->timezone}) {
            QCOMPARE(field.has_value(), present);
            // The text is compared only for a present field, as an empty optional must not be
            // dereferenced.
            if (present)
                QCOMPARE(*field, text);
        }
    }

    // Covers both sources of a UserModel: a provider's answer, where the arguments fill the gaps,
    // and a database row, where they must not replace what is there.
    void fallbacksAndOwnValues()
    {
        // A provider answer has no account_name, domain or active: the reading operation's values fill them.
        UserModel fromAnswer = UserModel::fromProviderJson(R"({"user_info":{"auth":1},"server_info":null})", "mine",
                                                           QString("http://p"), 1);
        QCOMPARE(fromAnswer.accountName, QString("mine"));
        QCOMPARE(fromAnswer.domain, std::optional<QString>("http://p"));
        QCOMPARE(fromAnswer.active, 1);
        // A JSON null for a whole record gives an absent record, not one with empty fields.
        QVERIFY(!fromAnswer.serverInfo);
        QVERIFY(!fromAnswer.id);
        QCOMPARE(fromAnswer.userInfo->auth, std::optional<QString>("1"));

        // A row's own values win over the fallbacks; JSON texts are decoded.
        const QVariantMap row{{"id", qint64(7)},
                              {"account_name", "row"},
                              {"domain", "http://row"},
                              {"active", qint64(0)},
                              {"avatar", ""},
                              {"created_at", "2024-01-02 03:04:05"},
                              {"user_info", R"({"username":"u","password":"p","exp_date":null})"},
                              {"server_info", "null"}};
        const UserModel user = UserModel::fromMap(row, "other", QString("http://other"), 1);
        QCOMPARE(user.id, std::optional<qint64>(7));
        QCOMPARE(user.accountName, QString("row"));
        QCOMPARE(user.domain, std::optional<QString>("http://row"));
        // 0 is a value of the row, so the fallback 1 must not replace it; the empty avatar on the
        // next line does read as absent.
        QCOMPARE(user.active, 0);
        QVERIFY(!user.avatar);
        QCOMPARE(user.createdAt, std::optional<QString>("2024-01-02 03:04:05"));
        QCOMPARE(user.userInfo->username, std::optional<QString>("u"));
        QVERIFY(!user.userInfo->expDate);
        QVERIFY(!user.serverInfo);
    }

    // Writes a user to its map form and reads it back, with a non-ASCII name and an "&" in the
    // password to show that the text survives the JSON inside the map.
    void mapFormRoundTrip()
    {
        UserModel user = UserModel::fromProviderJson(
            R"({"user_info":{"username":"ü ser","password":"p&ss","auth":1,"exp_date":1893456000},
                "server_info":{"url":"h","port":8080,"process":true}})",
            "acc", QString("http://h"), 1);
        QVariantMap map = user.toMap();
        // A user read from an answer has neither key yet, and the map leaves them out instead of
        // carrying empty values.
        QVERIFY(!map.contains("id"));
        QVERIFY(!map.contains("created_at"));
        QCOMPARE(map.value("active").toInt(), 1);
        // The nested record is one JSON text inside the map, the same form that fromMap() was
        // given in the row above.
        QCOMPARE(map.value("user_info").typeId(), int(QMetaType::QString));
        const UserModel back = UserModel::fromMap(map);
        QCOMPARE(back, user);
        // The JSON boolean was turned into the text "true" on reading and stays a text afterwards.
        QCOMPARE(back.serverInfo->process, std::optional<QString>("true"));

        // Absent records are written as "null" and read back as absent.
        UserModel bare;
        bare.accountName = "bare";
        QCOMPARE(bare.toMap().value("user_info").toString(), QString("null"));
        QVERIFY(!UserModel::fromMap(bare.toMap()).userInfo);

        // The protection hook sees the password and nothing else changes.
        map = user.toMap([](const QString &p) { return "hidden:" + QString::number(p.size()); });
        // "p&ss" has 4 characters, so the hook's answer is "hidden:4": the hook got the plain
        // password, and only its result is in the text.
        QVERIFY(!map.value("user_info").toString().contains("p&ss"));
        QVERIFY(map.value("user_info").toString().contains("hidden:4"));
    }

    // Answers that are not JSON, are cut off, or have the wrong type at the top or in user_info. A
    // null record is accepted elsewhere in these tests, but a number in its place is not.
    void wrongShapesFail_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not json") << QByteArray("<html>busy</html>");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("user_info a number") << QByteArray(R"({"user_info":5})");
        QTest::newRow("truncated") << QByteArray(R"({"user_info":{"auth":1)");
    }
    void wrongShapesFail()
    {
        QFETCH(QByteArray, json);
        // The type matters: any other exception, or a half-filled user, fails the test.
        QVERIFY_THROWS_EXCEPTION(RecordError, UserModel::fromProviderJson(json.toStdString(), "a", std::nullopt, 1));
    }

    // Missing keys and nulls are fine, but a value of another type is refused even where it could
    // be converted: 1 is no boolean and 5 is no text here, unlike in the account fields above.
    void settingsStrictReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("full") << QByteArray(R"({"is_demo":true,"show_offers":true,"admob_id":"x","banner_android":"b",
            "banner_ios":"c","interstitial_android":"d","interstitial_ios":"e"})")
                              << true;
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("nulls") << QByteArray(R"({"is_demo":null,"admob_id":null})") << true;
        QTest::newRow("show_offers as text") << QByteArray(R"({"show_offers":"true"})") << false;
        QTest::newRow("is_demo as number") << QByteArray(R"({"is_demo":1})") << false;
        QTest::newRow("admob_id as number") << QByteArray(R"({"admob_id":5})") << false;
        QTest::newRow("not an object") << QByteArray("true") << false;
    }
    void settingsStrictReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        if (!ok) {
            QVERIFY_THROWS_EXCEPTION(RecordError, SettingsModel::fromJson(json.toStdString()));
            return;
        }
        const SettingsModel model = SettingsModel::fromJson(json.toStdString());
        const QVariantMap map = model.toMap();
        // The count is 7 for "{}" too, so the map names every setting even when it has no value.
        QCOMPARE(map.size(), 7);
        QCOMPARE(SettingsModel::fromMap(map), model);
    }

    // Fixes the default state and checks that copyWith() replaces just the values it is given.
    void settingsStateCopyWith()
    {
        SettingsState state;
        QCOMPARE(state.isTV, false);
        QCOMPARE(state.streamFormat, QString());
        QCOMPARE(state.is12H, true);
        QCOMPARE(state.subtitle.size, 35);
        QCOMPARE(state.subtitle.color, QColor(Qt::white));
        QVERIFY(!state.settingsModel);
        // false is passed on purpose: it differs from the default true, so it shows that a given
        // false is told apart from a value not given.
        const SettingsState changed = state.copyWith({.streamFormat = ".m3u8", .is12H = false});
        QCOMPARE(changed.streamFormat, QString(".m3u8"));
        QCOMPARE(changed.is12H, false);
        QCOMPARE(changed.isTV, state.isTV);
        QCOMPARE(changed.subtitle, state.subtitle);
        // Each of the two copies changes one half of the subtitle style and checks the other half:
        // a new colour keeps size 35, and a new size keeps white.
        QCOMPARE(state.subtitle.copyWith(QColor(Qt::yellow)).size, 35);
        QCOMPARE(state.subtitle.copyWith(std::nullopt, 40).color, QColor(Qt::white));
    }
};

// Runs on a QCoreApplication, so no display is needed; QColor is a plain value and works without a
// GUI application. The moc include below is needed because the Q_OBJECT class is declared in a
// source file.
QTEST_GUILESS_MAIN(TstAccountRecords)
#include "tst_account_records.moc"
