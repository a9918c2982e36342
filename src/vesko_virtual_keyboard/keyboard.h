#pragma once
// The state behind the on-screen keyboard element (VirtualKeyboard.qml): which
// keys there are, how they read under Shift, and the repetition of a held
// Backspace. It edits no text: every chosen key goes to the owner through
// keyPressed, and the owner decides what the key does.
#include "vesko_virtual_keyboard/key.h"
#include "vesko_virtual_keyboard/rows.h"
#include "vesko_virtual_keyboard/type.h"

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// @brief Keys, Shift and Backspace repetition of one on-screen keyboard.
class VirtualKeyboardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VirtualKeyboardType::Value type READ type WRITE setType NOTIFY typeChanged FINAL)
    /// The keyboard's height in layout units; every key is a fifth of it.
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight WRITE setKeyboardHeight NOTIFY keyboardHeightChanged FINAL)
    Q_PROPERTY(qreal keyHeight READ keyHeight NOTIFY keyboardHeightChanged FINAL)
    /// The rows, top first; each a list of VirtualKeyboardKey values.
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY typeChanged FINAL)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isShiftEnabled READ isShiftEnabled NOTIFY shiftChanged FINAL)
    /// The signs layer is drawn instead of the letters (the Symbols key flips it).
    Q_PROPERTY(bool symbolsShown READ symbolsShown NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool alwaysCaps READ alwaysCaps WRITE setAlwaysCaps NOTIFY shiftChanged FINAL)
    Q_PROPERTY(bool longPress READ longPress NOTIFY longPressChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT FINAL)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT FINAL)

public:
    static constexpr int kRepeatMs = 250;
    static constexpr int kFontSize = 20;

    explicit VirtualKeyboardState(QObject *parent = nullptr);

    VirtualKeyboardType::Value type() const { return m_type; }
    void setType(VirtualKeyboardType::Value type);
    qreal keyboardHeight() const { return m_height; }
    void setKeyboardHeight(qreal height);
    qreal keyHeight() const { return m_height / 5; }
    const QList<vkb::KeyRow> &rows() const { return m_rows; }
    QVariantList rowList() const;
    int rowCount() const { return int(m_rows.size()); }
    bool isShiftEnabled() const { return m_shift; }
    bool symbolsShown() const { return m_symbols; }
    bool alwaysCaps() const { return m_alwaysCaps; }
    void setAlwaysCaps(bool on);
    bool longPress() const { return m_longPress; }
    QColor textColor() const { return QColor(Qt::white); }
    int fontSize() const { return kFontSize; }

    /// The key at that place, or none outside the keyboard.
    std::optional<VirtualKeyboardKey> keyAt(int row, int column) const;
    /// What a character key shows now: its upper-case text under Shift, else its text.
    Q_INVOKABLE QString label(int row, int column) const;

    /// The viewer chose the key (a click, or OK on the focused key).
    Q_INVOKABLE void choose(int row, int column);
    /// A long press began on the key: Backspace starts repeating every 250 ms.
    Q_INVOKABLE void beginHold(int row, int column);
    /// The long press ended or was cancelled: no more repetitions.
    Q_INVOKABLE void endHold();

Q_SIGNALS:
    void typeChanged();
    void keyboardHeightChanged();
    void shiftChanged();
    void longPressChanged();
    /// A chosen key for the owner (also every repetition of a held Backspace).
    void keyPressed(const VirtualKeyboardKey &key);

private:
    void repeat();
    void setLongPress(bool on);

    VirtualKeyboardType::Value m_type = VirtualKeyboardType::Alphanumeric;
    QList<vkb::KeyRow> m_rows;
    qreal m_height = 0;
    bool m_shift = false;
    bool m_symbols = false;
    bool m_alwaysCaps = false;
    bool m_longPress = false;
    // A member, so the repetition ends with the keyboard: no firing can reach an owner that is gone.
    QTimer m_repeat;
};
