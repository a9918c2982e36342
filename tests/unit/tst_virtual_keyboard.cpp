// The on-screen keyboard and the text entry panel without a window: layouts,
// Shift, the held Backspace and what each key does to the text.
#include "presentation/widgets/text_entry_controller.h"
#include "vesko_virtual_keyboard/keyboard.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using A = VirtualKeyboardKeyAction::Value;

QString rowTexts(const vkb::KeyRow &row)
{
    QStringList out;
    for (const VirtualKeyboardKey &key : row) {
        if (key.isAction())
            out << QStringLiteral("<%1>").arg(
                QString::fromLatin1(QMetaEnum::fromType<VirtualKeyboardKeyAction::Value>().valueToKey(*key.action)));
        else
            out << key.textOrEmpty();
    }
    return out.join(QLatin1Char(' '));
}

// Where a key sits on the alphanumeric keyboard.
QPoint find(const VirtualKeyboardState &keyboard, const QString &text)
{
    // The result holds the column in x and the row in y, while the keyboard's own methods take the
    // row first; callers therefore pass y before x. A text that is on no key gives (-1, -1).
    for (int r = 0; r < keyboard.rows().size(); ++r) {
        for (int c = 0; c < keyboard.rows().at(r).size(); ++c) {
            if (keyboard.rows().at(r).at(c).textOrEmpty() == text)
                return {c, r};
        }
    }
    return {-1, -1};
}
// Rows are searched from the top and each from the left, so for Shift, which appears twice, this
// finds the left one.
QPoint findAction(const VirtualKeyboardState &keyboard, A action)
{
    for (int r = 0; r < keyboard.rows().size(); ++r) {
        for (int c = 0; c < keyboard.rows().at(r).size(); ++c) {
            if (keyboard.rows().at(r).at(c).is(action))
                return {c, r};
        }
    }
    return {-1, -1};
}
} // namespace

class TstVirtualKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("symbols");
        QTest::newRow("alphanumeric") << int(VirtualKeyboardType::Alphanumeric)
                                      << QStringList{"1 2 3 4 5 6 7 8 9 0", "q w e r t y u i o p <Backspace>",
                                                     "a s d f g h j k l : ; ' <Return>",
                                                     "<Shift> z x c v b n m , . / <Shift>", "<Symbols> @ <Space> _ -"}
                                      << false;
        QTest::newRow("alphanumeric signs")
            << int(VirtualKeyboardType::Alphanumeric)
            << QStringList{"1 2 3 4 5 6 7 8 9 0", "! @ # $ % & * ( ) - <Backspace>", "_ + = / \\ ? : ; , . <Return>",
                           "' \" < > [ ] { } ~ ^", "<Symbols> | <Space> \u20AC `"}
            << true;
        QTest::newRow("numeric") << int(VirtualKeyboardType::Numeric)
                                 << QStringList{"1 2 3", "4 5 6", "7 8 9", "0 <Backspace>"} << false;
    }
    void layouts()
    {
        QFETCH(int, type);
        QFETCH(QStringList, rows);
        QFETCH(bool, symbols);
        QStringList got;
        for (const vkb::KeyRow &row : vkb::keyboardRows(VirtualKeyboardType::Value(type), symbols))
            got << rowTexts(row);
        QCOMPARE(got, rows);
    }

    // The Symbols key swaps the letters for the signs and back, on the keyboard only: the
    // owner hears the key, its text stays as it was, and a new type starts on the letters.
    void symbolsKeySwapsLayers()
    {
        VirtualKeyboardState keyboard;
        QSignalSpy keys(&keyboard, &VirtualKeyboardState::keyPressed);
        QSignalSpy rows(&keyboard, &VirtualKeyboardState::typeChanged);
        TextEntryController panel;
        panel.setText(QStringLiteral("ab"));
        connect(&keyboard, &VirtualKeyboardState::keyPressed, &panel, &TextEntryController::press);
        const QPoint toggle = findAction(keyboard, A::Symbols);
        QCOMPARE(toggle, QPoint(0, 4));
        QVERIFY(!keyboard.symbolsShown());
        keyboard.choose(toggle.y(), toggle.x());
        QVERIFY(keyboard.symbolsShown());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(panel.text(), QStringLiteral("ab"));
        // Every sign a password may hold is one key away, and types itself.
        const QString wanted = QStringLiteral("!@#$%&*()-_+=/\\?:;,.'\"<>[]{}~^|\u20AC");
        for (const QChar c : wanted) {
            const QPoint at = find(keyboard, QString(c));
            QVERIFY2(at.x() >= 0, qPrintable(QString(c)));
            keyboard.choose(at.y(), at.x());
        }
        const QPoint space = findAction(keyboard, A::Space);
        keyboard.choose(space.y(), space.x());
        QCOMPARE(panel.text(), QStringLiteral("ab") + wanted + QLatin1Char(' '));
        // The switch back sits at the same place.
        QCOMPARE(findAction(keyboard, A::Symbols), toggle);
        keyboard.choose(toggle.y(), toggle.x());
        QVERIFY(!keyboard.symbolsShown());
        QCOMPARE(keyboard.label(1, 0), QStringLiteral("q"));
        keyboard.choose(toggle.y(), toggle.x());
        keyboard.setType(VirtualKeyboardType::Numeric);
        keyboard.setType(VirtualKeyboardType::Alphanumeric);
        QVERIFY(!keyboard.symbolsShown());
        QCOMPARE(keyboard.label(1, 0), QStringLiteral("q"));
    }

    void numericHasTenDigitsAndBackspace()
    {
        QString digits;
        int others = 0;
        for (const vkb::KeyRow &row : vkb::keyboardRows(VirtualKeyboardType::Numeric)) {
            for (const VirtualKeyboardKey &key : row) {
                if (!key.isAction() && key.textOrEmpty().at(0).isDigit())
                    digits += key.textOrEmpty();
                else
                    ++others;
            }
        }
        std::sort(digits.begin(), digits.end());
        QCOMPARE(digits, QStringLiteral("0123456789"));
        QCOMPARE(others, 1); // Backspace: the code and port fields take no point
    }

    void actionKeysCarryTheirTexts_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        // Kept apart from the text because a key without text and a key with an empty text both
        // read as "".
        QTest::addColumn<bool>("hasText");
        QTest::newRow("return") << int(A::Return) << "\n" << true;
        QTest::newRow("space") << int(A::Space) << " " << true;
        QTest::newRow("backspace") << int(A::Backspace) << "" << false;
        QTest::newRow("shift") << int(A::Shift) << "" << false;
    }
    void actionKeysCarryTheirTexts()
    {
        QFETCH(int, action);
        QFETCH(QString, text);
        QFETCH(bool, hasText);
        const auto key = VirtualKeyboardKey::actionKey(A(action));
        QCOMPARE(key.keyType, VirtualKeyboardKeyType::Action);
        QCOMPARE(key.text.has_value(), hasText);
        QCOMPARE(key.textOrEmpty(), text);
        // Action keys have no separate upper case form, so Shift does not alter what Return or
        // Space carries.
        QCOMPARE(key.capsTextOrEmpty(), text);
    }

    // Digits and signs read the same under Shift; letters turn upper case.
    void capsTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caps");
        for (const QString &same : {"1", "0", ":", ";", "'", ",", ".", "/", "@", "_", "-"})
            QTest::newRow(qPrintable(same)) << same << same;
        QTest::newRow("q") << "q"
                           << "Q";
        QTest::newRow("m") << "m"
                           << "M";
    }
    void capsTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, caps);
        VirtualKeyboardState keyboard;
        const QPoint at = find(keyboard, text);
        QVERIFY(at.x() >= 0);
        QCOMPARE(keyboard.rows().at(at.y()).at(at.x()).capsTextOrEmpty(), caps);
        QCOMPARE(keyboard.label(at.y(), at.x()), text);
        const QPoint shift = findAction(keyboard, A::Shift);
        keyboard.choose(shift.y(), shift.x());
        QCOMPARE(keyboard.label(at.y(), at.x()), caps);
    }

    void shiftFlipsLabelsAndReachesTheOwnerEachTime()
    {
        VirtualKeyboardState keyboard;
        QSignalSpy keys(&keyboard, &VirtualKeyboardState::keyPressed);
        const QPoint shift = findAction(keyboard, A::Shift);
        auto firstLetters = [&] { return keyboard.label(1, 0) + keyboard.label(1, 1) + keyboard.label(1, 2); };
        QCOMPARE(firstLetters(), QStringLiteral("qwe"));
        keyboard.choose(shift.y(), shift.x());
        QCOMPARE(firstLetters(), QStringLiteral("QWE"));
        QCOMPARE(keys.size(), 1);
        QVERIFY(keys.at(0).at(0).value<VirtualKeyboardKey>().is(A::Shift));
        keyboard.choose(shift.y(), 11); // the other Shift at the row's end
        QCOMPARE(firstLetters(), QStringLiteral("qwe"));
        QCOMPARE(keys.size(), 2);
        // A new type from the owner keeps Shift as it is.
        keyboard.choose(shift.y(), shift.x());
        keyboard.setType(VirtualKeyboardType::Numeric);
        keyboard.setType(VirtualKeyboardType::Alphanumeric);
        QVERIFY(keyboard.isShiftEnabled());
    }

    void keyHeightIsAFifth_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("key");
        // A fifth of the height: 500 / 5 = 100, and 300 / 5 = 60 in the next row.
        QTest::newRow("500") << 500.0 << 100.0;
        QTest::newRow("300") << 300.0 << 60.0;
    }
    void keyHeightIsAFifth()
    {
        QFETCH(qreal, height);
        QFETCH(qreal, key);
        VirtualKeyboardState keyboard;
        keyboard.setKeyboardHeight(height);
        QCOMPARE(keyboard.keyHeight(), key);
    }

    void heldBackspaceRepeatsUntilReleased()
    {
        VirtualKeyboardState keyboard;
        QSignalSpy keys(&keyboard, &VirtualKeyboardState::keyPressed);
        const QPoint back = findAction(keyboard, A::Backspace);
        QElapsedTimer clock;
        clock.start();
        // Only starts the hold; the key presses counted below come from the repeat timer.
        keyboard.beginHold(back.y(), back.x());
        QVERIFY(keyboard.longPress());
        QTRY_COMPARE_WITH_TIMEOUT(keys.size(), 3, 3000);
        // Three repeats take three intervals (not fewer: no burst at the start). A coarse
        // timer may fire up to 5 % of its interval early.
        QVERIFY2(clock.elapsed() >= 3 * VirtualKeyboardState::kRepeatMs * 95 / 100 - 5,
                 qPrintable(QString::number(clock.elapsed())));
        for (const QList<QVariant> &args : keys)
            QVERIFY(args.at(0).value<VirtualKeyboardKey>().is(A::Backspace));
        keyboard.endHold();
        QVERIFY(!keyboard.longPress());
        // Three more intervals would bring about three more presses if the timer were still
        // running after endHold().
        QTest::qWait(3 * VirtualKeyboardState::kRepeatMs);
        QCOMPARE(keys.size(), 3);
    }

    void holdingAnotherKeyDoesNotRepeat()
    {
        VirtualKeyboardState keyboard;
        QSignalSpy keys(&keyboard, &VirtualKeyboardState::keyPressed);
        keyboard.beginHold(1, 0); // q
        QVERIFY(!keyboard.longPress());
        QTest::qWait(2 * VirtualKeyboardState::kRepeatMs);
        // Holding a character key sends nothing at all, not even a single press.
        QCOMPARE(keys.size(), 0);
    }

    // A keyboard that goes away while Backspace is held leaves nothing behind to fire.
    void repetitionEndsWithTheKeyboard()
    {
        // The owner is both parent and receiver and outlives the keyboard, so the connection is
        // not cut from the receiving side.
        QObject owner;
        int calls = 0;
        {
            auto *keyboard = new VirtualKeyboardState(&owner);
            connect(keyboard, &VirtualKeyboardState::keyPressed, &owner, [&calls] { ++calls; });
            const QPoint back = findAction(*keyboard, A::Backspace);
            keyboard->beginHold(back.y(), back.x());
            // Deleted in the middle of a hold, without endHold(). Deleting a child also removes it
            // from its parent, so the owner does not delete it again.
            delete keyboard;
        }
        QTest::qWait(2 * VirtualKeyboardState::kRepeatMs);
        QCOMPARE(calls, 0);
    }

    // The panel: a sequence of keys (by text, or <Action>) and the text it leaves.
    void panelTyping_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("closed");
        QTest::newRow("letters") << "" << QStringList{"n", "e", "w", "s"} << "news" << 4 << false;
        QTest::newRow("shift until pressed again")
            << "" << QStringList{"<Shift>", "n", "e", "<Shift>", "w"} << "NEw" << 5 << false;
        QTest::newRow("backspace on empty") << "" << QStringList{"<Backspace>"} << "" << 1 << false;
        QTest::newRow("backspace removes the last") << "abc" << QStringList{"<Backspace>"} << "ab" << 1 << false;
        QTest::newRow("space") << "a" << QStringList{"<Space>", "b"} << "a b" << 2 << false;
        QTest::newRow("return closes, text kept") << "ab" << QStringList{"<Return>"} << "ab" << 1 << true;
        QTest::newRow("signs keep their form under shift")
            << "" << QStringList{"<Shift>", "@", "1"} << "@1" << 3 << false;
    }
    void panelTyping()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(int, changes);
        QFETCH(bool, closed);
        TextEntryController panel;
        panel.setText(start);
        QSignalSpy changed(&panel, &TextEntryController::changed);
        QSignalSpy close(&panel, &TextEntryController::closeRequested);
        for (const QString &k : keys) {
            if (k.startsWith(QLatin1Char('<'))) {
                const QByteArray name = k.mid(1, k.size() - 2).toLatin1();
                bool ok = false;
                const int action = QMetaEnum::fromType<VirtualKeyboardKeyAction::Value>().keyToValue(name, &ok);
                QVERIFY(ok);
                panel.press(VirtualKeyboardKey::actionKey(A(action)));
            } else {
                panel.press(VirtualKeyboardKey::character(k));
            }
        }
        QCOMPARE(panel.text(), text);
        QCOMPARE(changed.size(), changes);
        QCOMPARE(changed.last().at(0).toString(), text);
        QCOMPARE(close.size(), closed ? 1 : 0);
    }

    void codeEntryTakesFourDigitsOnlyAndMasksThem()
    {
        TextEntryController panel;
        panel.setDigitsOnly(true);
        panel.setMaxLength(4);
        panel.setMasked(true);
        // The point and the letter are dropped as they come, so 1, 2, 3 and 4 fill the four places
        // and 5 no longer fits.
        for (const QString &k : {"1", ".", "2", "a", "3", "4", "5"})
            panel.press(VirtualKeyboardKey::character(k));
        panel.press(VirtualKeyboardKey::actionKey(A::Space));
        QCOMPARE(panel.text(), QStringLiteral("1234"));
        // Masking affects only the shown text; text() still returns the digits.
        QCOMPARE(panel.shownText(), QString(4, TextEntryController::kMask));
        // Removing a digit makes room again: 1234 becomes 123, and 9 then gives 1239.
        panel.press(VirtualKeyboardKey::actionKey(A::Backspace));
        panel.press(VirtualKeyboardKey::character(QStringLiteral("9")));
        QCOMPARE(panel.text(), QStringLiteral("1239"));
    }
};

// No window system is needed, but the core application's event loop is: the Backspace repeat runs
// on a timer.
QTEST_GUILESS_MAIN(TstVirtualKeyboard)
#include "tst_virtual_keyboard.moc"
