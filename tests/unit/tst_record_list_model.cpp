/*
 * Checks that lists of records offer their fields as model roles, and that a search placed on top
 * shows just the rows that match. The builders below make movie records, a RecordList holds them,
 * and a RecordFilterModel takes that list as its source and maps between its own row numbers and
 * those of the source. The tests then replace, change or remove rows while a filter is set and
 * compare what a view would read. Models are local to a test, so the tests do not depend on each
 * other's order.
 */
#include "presentation/models/record_filter_model.h"
#include "presentation/models/record_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

// The shared list of records and its search, checked with Qt's model tester
// (fatal mode: any broken promise of the model interface ends the test).
namespace {

// A null name leaves the field unset, which is not the same as setting it to empty text. Without a
// stream id one is made from the name: movie("Heat") gets stream id "s-Heat" and id "row-s-Heat",
// while movie("Heat", "77") gets "77" and "row-77".
ChannelMovie movie(const QString &name, const QString &streamId = QString(), const QString &category = "1")
{
    ChannelMovie m;
    if (!name.isNull())
        m.name = name;
    m.streamId = streamId.isNull() ? QStringLiteral("s-") + name : streamId;
    m.categoryId = category;
    m.id = QStringLiteral("row-") + m.streamId.value_or(QString());
    return m;
}

// Ids come from the names alone, so two equal names in the list would give two records with the
// same id.
QList<ChannelMovie> movies(const QStringList &names)
{
    QList<ChannelMovie> out;
    for (const QString &name : names)
        out.append(movie(name));
    return out;
}

// What a view shows: the name of every row, read through data() as a delegate would.
QStringList shown(const QAbstractItemModel &model)
{
    // Looks the role number up by its name, so the helper works for the list and for the search on
    // top of it. The model must have a "name" role: for a missing value key() returns 0, which is
    // Qt::DisplayRole, and the display text would be read without any warning.
    const int nameRole = model.roleNames().key("name");
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(nameRole).toString();
    return out;
}

} // namespace

class TstRecordListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected keys are only the start of the key list, in order; fields that follow may be
    // added without touching these rows. The last column is the field that serves as the name,
    // which is "category_name" for categories and "title" for episodes and watching entries.
    void rolesAreTheRecordKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArrayList>("firstKeys");
        QTest::addColumn<QString>("nameKey");
        QTest::newRow("live") << "live" << QByteArrayList{"id", "name", "account_name", "stream_type", "stream_id"}
                              << "name";
        QTest::newRow("movie") << "movie" << QByteArrayList{"id", "name", "account_name", "title", "year"} << "name";
        QTest::newRow("serie") << "serie" << QByteArrayList{"id", "name", "account_name", "title", "year"} << "name";
        QTest::newRow("category") << "category" << QByteArrayList{"id", "category_id", "category_name", "parent_id"}
                                  << "category_name";
        QTest::newRow("episode") << "episode" << QByteArrayList{"id", "episode_num", "title"} << "title";
        QTest::newRow("watching") << "watching" << QByteArrayList{"id", "url", "title", "image", "type_vod"} << "title";
    }
    void rolesAreTheRecordKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArrayList, firstKeys);
        QFETCH(QString, nameKey);
        // Held by the common base, since the record type differs per row. A new kind in the data
        // needs its own branch here: a kind that is not listed ends in the last one and is checked
        // as a WatchingModel.
        std::unique_ptr<RecordListModel> model;
        if (kind == QLatin1String("live"))
            model = std::make_unique<RecordList<ChannelLive>>();
        else if (kind == QLatin1String("movie"))
            model = std::make_unique<RecordList<ChannelMovie>>();
        else if (kind == QLatin1String("serie"))
            model = std::make_unique<RecordList<ChannelSerie>>();
        else if (kind == QLatin1String("category"))
            model = std::make_unique<RecordList<CategoryModel>>();
        else if (kind == QLatin1String("episode"))
            model = std::make_unique<RecordList<Episode>>();
        else
            model = std::make_unique<RecordList<WatchingModel>>();
        QCOMPARE(model->keys().mid(0, firstKeys.size()), firstKeys);
        QCOMPARE(model->nameKey(), nameKey);
        const auto roles = model->roleNames();
        // One role more than there are keys: the extra one is "record", which hands out the whole
        // record.
        QCOMPARE(roles.size(), model->keys().size() + 1);
        // The role table maps numbers to names, so one name could sit under two numbers. Putting
        // the names in a set merges such doubles and makes the set smaller than the table.
        QSet<QByteArray> names;
        for (const QByteArray &name : roles)
            names.insert(name);
        QCOMPARE(names.size(), roles.size()); // no key twice
        QVERIFY(names.contains("record"));
        // roleOf() must agree with the published table, and an unknown key gives -1 rather than 0,
        // because 0 is the display role.
        QCOMPARE(model->roleOf(nameKey), roles.key(nameKey.toUtf8()));
        QCOMPARE(model->roleOf(QStringLiteral("no_such_key")), -1);
    }

    void movieRowsReadOnDemand()
    {
        RecordList<ChannelMovie> model;
        // Attached before the rows are set, so the tester also follows the signals sent while the
        // list is filled.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy counted(&model, &RecordListModel::countChanged);
        ChannelMovie heat = movie("Heat", "77", "12");
        heat.streamIcon = QStringLiteral("http://img/heat.png");
        model.setRecords({heat, movie(QString(), "78")});
        QCOMPARE(model.count(), 2);
        // Two rows arrive in one call and the count is announced once, not once per row.
        QCOMPARE(counted.size(), 1);

        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(model.roleOf("name")).toString(), QStringLiteral("Heat"));
        QCOMPARE(first.data(model.roleOf("stream_id")).toString(), QStringLiteral("77"));
        QCOMPARE(first.data(model.roleOf("stream_icon")).toString(), QStringLiteral("http://img/heat.png"));
        QCOMPARE(first.data(model.roleOf("category_id")).toString(), QStringLiteral("12"));
        QCOMPARE(first.data(model.roleOf("id")).toString(), QStringLiteral("row-77"));
        // The display role gives the same text as the name key, which lets a plain view show the
        // list without knowing the roles.
        QCOMPARE(first.data(Qt::DisplayRole).toString(), QStringLiteral("Heat"));
        // A field the record does not hold reads as empty text, so a QML text binding stays quiet.
        const QVariant noName = model.index(1).data(model.roleOf("name"));
        QCOMPARE(noName.typeId(), QMetaType::QString);
        QVERIFY(noName.toString().isEmpty());

        // The record role and record() hand out the record itself, typed.
        const QVariant whole = first.data(model.roleOf("record"));
        QCOMPARE(whole.metaType(), QMetaType::fromType<ChannelMovie>());
        QCOMPARE(whole.value<ChannelMovie>().streamId, std::optional<QString>("77"));
        QVERIFY(whole.value<ChannelMovie>().name->constData() == model.at(0).name->constData()); // shared, not copied
        QCOMPARE(model.record(1).value<ChannelMovie>().streamId, std::optional<QString>("78"));
        // With two records the valid rows are 0 and 1. A row just past the end or below zero gives
        // an invalid QVariant, so callers can test isValid() without checking the range first.
        QVERIFY(!model.record(2).isValid());
        QVERIFY(!model.record(-1).isValid());
        QCOMPARE(model.value(0, "stream_id").toString(), QStringLiteral("77"));
        // An unknown key gives an invalid value, unlike the known but unset name above, which
        // reads as empty text.
        QVERIFY(!model.value(0, "nope").isValid());

        // The search compares the value of the named field and returns the row. A value that is
        // not there and a key that does not exist both give -1.
        QCOMPARE(model.indexOf("stream_id", "78"), 1);
        QCOMPARE(model.indexOf("stream_id", "79"), -1);
        QCOMPARE(model.indexOf("nope", "78"), -1);
    }

    void otherRecordsReadTheirOwnFields()
    {
        RecordList<CategoryModel> categories;
        QAbstractItemModelTester categoryTester(&categories, QAbstractItemModelTester::FailureReportingMode::Fatal);
        CategoryModel news;
        news.categoryId = "5";
        news.categoryName = "News";
        news.parentalControl = "1";
        news.isHide = "null";
        news.id = 41;
        CategoryModel fresh = news;
        fresh.id.reset(); // from the provider: no row key
        categories.setRecords({news, fresh});
        // The row key is a number here and keeps its 64-bit type. When it is unset the value is
        // invalid, not 0 and not empty text, so a category without a row key can be told from a
        // stored one.
        QCOMPARE(categories.value(0, "id"), QVariant(qint64(41)));
        QVERIFY(!categories.value(1, "id").isValid());
        QCOMPARE(categories.value(0, "category_name").toString(), QStringLiteral("News"));
        QCOMPARE(categories.value(0, "parental_control").toString(), QStringLiteral("1"));

        RecordList<WatchingModel> watching;
        QAbstractItemModelTester watchingTester(&watching, QAbstractItemModelTester::FailureReportingMode::Fatal);
        WatchingModel entry;
        entry.id = "9";
        entry.title = "Heat";
        entry.typeVod = TypeVOD::serie;
        entry.duration = 5400;
        entry.slideValue = 61;
        watching.setRecords({entry});
        // The enum reads as a plain integer, so TypeVOD::serie comes out as 1.
        QCOMPARE(watching.value(0, "type_vod"), QVariant(1));
        QCOMPARE(watching.value(0, "duration").toDouble(), 5400.0);
        QCOMPARE(watching.value(0, "slideValue").toDouble(), 61.0);
        QCOMPARE(watching.index(0).data(Qt::DisplayRole).toString(), QStringLiteral("Heat"));

        RecordList<Episode> episodes;
        QAbstractItemModelTester episodeTester(&episodes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        Episode withInfo;
        withInfo.id = "1001";
        withInfo.title = QStringLiteral("Pilot");
        // The info must exist before its fields are written through it; dereferencing an empty
        // optional is undefined. Its fields then appear as keys of the episode itself, such as
        // "movie_image".
        withInfo.info = InfoEpisode{};
        withInfo.info->movieImage = "http://img/e1.jpg";
        withInfo.info->durationSecs = "2700";
        Episode bare;
        bare.id = "1002";
        episodes.setRecords({withInfo, bare});
        QCOMPARE(episodes.value(0, "movie_image").toString(), QStringLiteral("http://img/e1.jpg"));
        QCOMPARE(episodes.value(0, "duration_secs").toString(), QStringLiteral("2700"));
        QCOMPARE(episodes.value(1, "movie_image").toString(), QString()); // no info: empty, not a failure
        QCOMPARE(episodes.value(1, "id").toString(), QStringLiteral("1002"));
    }

    void filter_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        const QStringList films{"The Matrix", "Matrix Reloaded", "Heat", "Amélie"};
        QTest::newRow("empty filter shows all") << films << ""
                                                << "" << films;
        QTest::newRow("any case") << films << ""
                                  << "mAtRiX" << QStringList{"The Matrix", "Matrix Reloaded"};
        QTest::newRow("inside a word") << films << ""
                                       << "eat" << QStringList{"Heat"};
        QTest::newRow("no match") << films << ""
                                  << "zzz" << QStringList{};
        // The filter text is not trimmed. A single blank matches the two titles that contain one
        // and leaves out "Heat" and "Amélie".
        QTest::newRow("blank is a character") << films << ""
                                              << " " << QStringList{"The Matrix", "Matrix Reloaded"};
        // Letters with accents compare by case only; "e" does not find "é".
        QTest::newRow("accented, other case") << films << ""
                                              << "AMÉLIE" << QStringList{"Amélie"};
        QTest::newRow("accent kept") << films << ""
                                     << "amelie" << QStringList{};
        // Each letter is lowered on its own: a Turkish capital dotted I is an i.
        QTest::newRow("turkish dotted capital") << QStringList{"İZMİR", "Izmit", "Ankara"} << ""
                                                << "izm" << QStringList{"İZMİR", "Izmit"};
        // The filter is lowered in the same way as the names, so "İzmir" becomes "izmir" and also
        // finds the row written with a plain i.
        QTest::newRow("turkish dotted filter") << QStringList{"İZMİR", "izmir", "Ankara"} << ""
                                               << "İzmir" << QStringList{"İZMİR", "izmir"};
        QTest::newRow("cyrillic case") << QStringList{"Брат", "Сестра"} << ""
                                       << "БРАТ" << QStringList{"Брат"};
        QTest::newRow("arabic") << QStringList{"قناة الجزيرة", "MBC مصر", "الجزيرة الوثائقية"} << ""
                                << "الجزيرة" << QStringList{"قناة الجزيرة", "الجزيرة الوثائقية"};
        QTest::newRow("arabic and latin") << QStringList{"قناة الجزيرة", "MBC مصر"} << ""
                                          << "mbc م" << QStringList{"MBC مصر"};
        // The null text leaves the first record without a name. It reads as empty, which does not
        // contain "h", so the row is hidden.
        QTest::newRow("a row without a name") << QStringList{QString(), "Heat"} << ""
                                              << "h" << QStringList{"Heat"};
        // Matches the ids made by movie(): "s-the" is found in "s-The Matrix" when case is
        // ignored. The expected list still holds names, because shown() reads the name role.
        QTest::newRow("another key") << films << "stream_id"
                                     << "s-the" << QStringList{"The Matrix"};
        // "m" occurs in three of these names, so an empty result shows that the search does not
        // fall back to the name when the key is unknown.
        QTest::newRow("unknown key matches nothing") << films << "no_such_key"
                                                     << "m" << QStringList{};
    }
    // Runs the same case in two orders. The first search has its source before the rows, key and
    // text are set; the second gets key and text first and then a source that is already full.
    // Both read one model at the same time, so neither may disturb the other.
    void filter()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, key);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        RecordList<ChannelMovie> model;
        RecordFilterModel search;
        QAbstractItemModelTester tester(&search, QAbstractItemModelTester::FailureReportingMode::Fatal);
        search.setSourceModel(&model);
        model.setRecords(movies(names));
        search.setFilterKey(key);
        search.setFilterText(filter);
        QCOMPARE(shown(search), expected);
        QCOMPARE(search.count(), expected.size());
        // The same filter set before the rows arrive gives the same rows.
        RecordFilterModel early;
        QAbstractItemModelTester earlyTester(&early, QAbstractItemModelTester::FailureReportingMode::Fatal);
        early.setFilterKey(key);
        early.setFilterText(filter);
        early.setSourceModel(&model);
        QCOMPARE(shown(early), expected);
    }

    void refillWhileFiltered()
    {
        RecordList<ChannelMovie> model;
        RecordFilterModel search;
        QAbstractItemModelTester listTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester tester(&search, QAbstractItemModelTester::FailureReportingMode::Fatal);
        search.setSourceModel(&model);
        QSignalSpy counted(&search, &RecordFilterModel::countChanged);
        model.setRecords(movies({"Heat", "Ronin", "Heathers"}));
        search.setFilterText("heat");
        QCOMPARE(shown(search), (QStringList{"Heat", "Heathers"}));

        // A new list (another category) is searched with the filter still in place.
        counted.clear();
        // Source rows 1 and 3 match and become search rows 0 and 1. That is why sourceRow(1) is 3
        // and proxyRow(3) is 1, while row 0, "Alien", has no place in the search.
        model.setRecords(movies({"Alien", "Heat 2", "Aliens", "The Heat"}));
        QCOMPARE(shown(search), (QStringList{"Heat 2", "The Heat"}));
        QCOMPARE(search.sourceRow(1), 3);
        QCOMPARE(search.proxyRow(3), 1);
        QCOMPARE(search.proxyRow(0), -1); // hidden by the filter
        QCOMPARE(search.record(1).value<ChannelMovie>().name, std::optional<QString>("The Heat"));
        QCOMPARE(search.value(0, "name").toString(), QStringLiteral("Heat 2"));

        // A large list (freed in the background when replaced) behaves the same.
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many << QStringLiteral("Film %1").arg(i);
        // The filter is still "heat", which no "Film n" contains, so 10000 new rows give a count
        // of 0.
        model.setRecords(movies(many));
        QCOMPARE(search.count(), 0);
        // The text is matched anywhere in the name, but "film " ties the digits to the start of
        // the number. So 999 and 9990 to 9999 match, eleven rows, and "Film 1999" does not.
        search.setFilterText("film 999");
        QCOMPARE(shown(search),
                 (QStringList{"Film 999", "Film 9990", "Film 9991", "Film 9992", "Film 9993", "Film 9994", "Film 9995",
                              "Film 9996", "Film 9997", "Film 9998", "Film 9999"}));
        // "heat" was replaced by "film 999", so the same title that matched earlier is now hidden.
        model.setRecords(movies({"Heat"}));
        QCOMPARE(shown(search), QStringList{});
        model.clear();
        QCOMPARE(search.count(), 0);
        // Removing the filter brings no rows back, because the source itself was cleared.
        search.setFilterText(QString());
        QCOMPARE(search.count(), 0);
        QVERIFY(!counted.isEmpty());
    }

    void changedRowFollowsTheFilter()
    {
        RecordList<ChannelMovie> model;
        RecordFilterModel search;
        QAbstractItemModelTester tester(&search, QAbstractItemModelTester::FailureReportingMode::Fatal);
        search.setSourceModel(&model);
        model.setRecords(movies({"Heat", "Ronin", "Heathers"}));
        search.setFilterText("heat");
        // Created after the filter is set, so the counts below start from zero and cover only the
        // changes to single rows.
        QSignalSpy changed(&search, &QAbstractItemModel::dataChanged);

        // A favourite toggled: the row stays and the view hears of it at its own position.
        ChannelMovie heathers = model.at(2);
        heathers.isFavourite = QStringLiteral("1");
        model.setRecord(2, heathers);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constLast().at(0).toModelIndex().row(), 1);
        QCOMPARE(search.value(1, "is_favourite").toString(), QStringLiteral("1"));

        // A row hidden by the filter changes: nothing shown changes.
        ChannelMovie ronin = model.at(1);
        ronin.isFavourite = QStringLiteral("1");
        model.setRecord(1, ronin);
        QCOMPARE(changed.size(), 1);

        // A renamed row comes in or goes out of the search.
        ronin.name = QStringLiteral("Heat of Ronin");
        model.setRecord(1, ronin);
        QCOMPARE(shown(search), (QStringList{"Heat", "Heat of Ronin", "Heathers"}));
        ChannelMovie heat = model.at(0);
        heat.name = QStringLiteral("Collateral");
        model.setRecord(0, heat);
        QCOMPARE(shown(search), (QStringList{"Heat of Ronin", "Heathers"}));

        // Without a filter a change passes straight through.
        search.setFilterText(QString());
        // Drops signals from the renames and the filter change, so that only the next call is
        // counted.
        changed.clear();
        // Row 2 already holds this very record. The change is announced all the same, so
        // setRecord() does not compare old and new, and the row number is now the same on both
        // sides.
        model.setRecord(2, heathers);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constLast().at(0).toModelIndex().row(), 2);
    }

    void filtersAnyListModel()
    {
        // Not a list of records: the search reads the display text (or a named role) through data().
        QStringListModel words({"Heat", "Ronin", "Heathers"});
        RecordFilterModel search;
        QAbstractItemModelTester tester(&search, QAbstractItemModelTester::FailureReportingMode::Fatal);
        search.setSourceModel(&words);
        search.setFilterText("HEAT");
        QCOMPARE(search.count(), 2);
        QCOMPARE(search.index(1, 0).data().toString(), QStringLiteral("Heathers"));
        // The new row starts with empty text and is hidden; it comes in when setData() gives it a
        // matching text. The count goes from 2 to 3 through a change, not through the insertion.
        words.insertRows(0, 1);
        words.setData(words.index(0), QStringLiteral("Heat 2"));
        QCOMPARE(search.count(), 3);
        // "Ronin" and "Heathers" remain in the source and only the second matches, so the removal
        // must also shift the mapping of the rows that stay.
        words.removeRows(0, 2); // "Heat 2" and "Heat" go, "Heathers" stays
        QCOMPARE(search.count(), 1);
        QVERIFY(!search.record(0).isValid()); // no typed record behind a plain list
    }
};

QTEST_GUILESS_MAIN(TstRecordListModel)
#include "tst_record_list_model.moc"
