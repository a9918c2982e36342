#include "presentation/screens/browse/category_column.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

// The category column of the browsing screens: numbering that skips hidden
// categories, the name filter, and a choice that stays with its category.
namespace {

// "Name" plain, "Name/h" hidden, "Name/l" locked; the id is the name in lower case.
QList<CategoryModel> categories(const QStringList &entries)
{
    QList<CategoryModel> out;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(u'/');
        CategoryModel c;
        c.categoryName = parts[0];
        c.categoryId = parts[0].toLower();
        c.isHide = parts.value(1).contains(u'h') ? QStringLiteral("1") : QStringLiteral("0");
        c.parentalControl = parts.value(1).contains(u'l') ? QStringLiteral("1") : QStringLiteral("0");
        out.append(c);
    }
    return out;
}

// What the column labels read: "number name" for the shown rows, "-" for a hidden one.
QStringList labels(const CategoryColumn &column)
{
    const NumberedFilterModel *model = column.categories();
    const QHash<int, QByteArray> roles = model->roleNames();
    const int nameRole = roles.key("category_name");
    const int numberRole = roles.key("number");
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const int number = index.data(numberRole).toInt();
        out << (number ? QString::number(number) + u' ' + index.data(nameRole).toString() : QStringLiteral("-"));
    }
    return out;
}

} // namespace

class TstCategoryColumn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbersSkipHiddenUnderAnyFilter_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("hidden between") << QStringList{"A", "B/h", "C"} << "" << QStringList{"1 A", "-", "2 C"};
        QTest::newRow("hidden first") << QStringList{"A/h", "B", "C"} << "" << QStringList{"-", "1 B", "2 C"};
        QTest::newRow("locked is numbered") << QStringList{"A/l", "B"} << "" << QStringList{"1 A", "2 B"};
        QTest::newRow("filter renumbers") << QStringList{"Sport", "News"} << "new" << QStringList{"1 News"};
        QTest::newRow("filter keeps hidden aside") << QStringList{"News A", "News B/h", "Sport", "News C"} << "NEWS"
                                                   << QStringList{"1 News A", "-", "2 News C"};
        QTest::newRow("arabic") << QStringList{"رياضة", "أخبار"} << "أخب" << QStringList{"1 أخبار"};
        QTest::newRow("nothing found") << QStringList{"A", "B"} << "zz" << QStringList{};
        QTest::newRow("empty account") << QStringList{} << "" << QStringList{};
    }
    void numbersSkipHiddenUnderAnyFilter()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        CategoryColumn column;
        QAbstractItemModelTester tester(column.categories(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        column.setCategories(categories(list));
        if (!filter.isEmpty()) {
            column.openSearch();
            column.setFilter(filter);
            QCOMPARE(column.filter(), filter.toLower());
        }
        QCOMPARE(labels(column), expected);
    }

    void filterOnlyActsWhileTheFieldIsShown()
    {
        CategoryColumn column;
        column.setCategories(categories({"News", "Sport"}));
        QSignalSpy searching(&column, &CategoryColumn::searchingChanged);
        column.setFilter(QStringLiteral("new")); // typed before the field opened: nothing filtered yet
        QCOMPARE(column.count(), 2);
        column.openSearch();
        QCOMPARE(labels(column), (QStringList{"1 News"}));
        column.clearSearch();
        QVERIFY(!column.searching());
        QVERIFY(column.filter().isEmpty());
        QCOMPARE(labels(column), (QStringList{"1 News", "2 Sport"}));
        QCOMPARE(searching.count(), 2);
        column.openSearch(); // the field opens empty again
        QCOMPARE(column.count(), 2);
    }

    // The highlight stays on the category the viewer chose, whether the
    // filter moves it, hides it, or the list comes again in another order.
    void choiceFollowsItsCategory()
    {
        CategoryColumn column;
        column.setCategories(categories({"Kids", "News", "Sport", "World News"}));
        column.selectItem(1);
        QCOMPARE(column.selectedItem(), 1);
        QCOMPARE(column.selectedCaty(), -1);

        column.selectCategory(QStringLiteral("sport"));
        QCOMPARE(column.selectedItem(), -1);
        QCOMPARE(column.selectedCaty(), 2);

        column.openSearch();
        column.setFilter(QStringLiteral("OR"));
        QCOMPARE(labels(column), (QStringList{"1 Sport", "2 World News"}));
        QCOMPARE(column.selectedCaty(), 0);
        column.setFilter(QStringLiteral("news")); // the chosen one filtered out: nothing highlighted
        QCOMPARE(column.selectedCaty(), -1);
        QCOMPARE(column.selectedCategoryId(), QStringLiteral("sport"));
        column.clearSearch();
        QCOMPARE(column.selectedCaty(), 2);

        column.setCategories(categories({"Sport", "Kids", "News"})); // published again, reordered
        QCOMPARE(column.selectedCaty(), 0);
        column.setCategories(categories({"Kids", "News"})); // gone from the account
        QCOMPARE(column.selectedCaty(), -1);

        column.selectItem(0); // a search of the screen's list: no entry highlighted
        QCOMPARE(column.selectedItem(), 0);
        QVERIFY(column.selectedCategoryId().isEmpty());
    }

    void rowsTellTheirCategory()
    {
        CategoryColumn column;
        column.setCategories(categories({"Adults/l", "News", "Hidden/h"}));
        QVERIFY(column.lockedAt(0));
        QVERIFY(!column.lockedAt(1));
        QVERIFY(!column.lockedAt(7));
        QCOMPARE(column.categoryIdAt(1), QStringLiteral("news"));
        QVERIFY(column.categoryIdAt(-1).isEmpty());
        QVERIFY(column.categories()->skippedAt(2));
        QVERIFY(!column.categories()->skippedAt(1));
    }

    // A category without a name (blank, or spaces only) is labelled all the same.
    void blankNamesGetALabel()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/controls_en.qm")));
        QCoreApplication::installTranslator(&english);
        CategoryColumn column;
        column.setCategories(categories({"News", "", "   "}));
        QCOMPARE(column.labelAt(0), QStringLiteral("1 News"));
        QCOMPARE(column.labelAt(1), QStringLiteral("2 Unnamed category"));
        QCOMPARE(column.labelAt(2), QStringLiteral("3 Unnamed category"));
        QCoreApplication::removeTranslator(&english);
    }
};

QTEST_GUILESS_MAIN(TstCategoryColumn)
#include "tst_category_column.moc"
