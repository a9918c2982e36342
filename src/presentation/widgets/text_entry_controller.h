#pragma once
// The text entry panel's own logic (CardInputController.qml lays it out): what
// each key of the on-screen keyboard does to the text. The panel keeps its own
// Shift, which flips with the keyboard's on every Shift key, so the two agree.
#include "vesko_virtual_keyboard/key.h"
#include "vesko_virtual_keyboard/type.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief Text, Shift and limits of one text entry panel.
class TextEntryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool isShift READ isShift NOTIFY isShiftChanged FINAL)
    /// Shows one "•" per character instead of the text (passwords, the parental code).
    Q_PROPERTY(bool masked READ masked WRITE setMasked NOTIFY limitsChanged FINAL)
    /// Takes only the digits 0 to 9 (the parental code, ports).
    Q_PROPERTY(bool digitsOnly READ digitsOnly WRITE setDigitsOnly NOTIFY limitsChanged FINAL)
    /// At most this many characters; 0 or less: no limit.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY limitsChanged FINAL)
    /// The text as the panel shows it (masked when asked); empty while there is no text.
    Q_PROPERTY(QString shownText READ shownText NOTIFY textChanged FINAL)

public:
    static constexpr const char *kPlaceholder = "Type...";
    static constexpr QChar kMask = QChar(0x2022);

    explicit TextEntryController(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isShift() const { return m_shift; }
    bool masked() const { return m_masked; }
    void setMasked(bool on);
    bool digitsOnly() const { return m_digitsOnly; }
    void setDigitsOnly(bool on);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    QString shownText() const;

    /// One key of the keyboard: changes the text, then reports it through changed (also when
    /// the key left it as it was); Return asks for the panel to close first.
    Q_INVOKABLE void press(const VirtualKeyboardKey &key);

Q_SIGNALS:
    void textChanged();
    void isShiftChanged();
    void limitsChanged();
    /// After every key, with the text as it now is.
    void changed(const QString &text);
    /// Return was chosen: the panel closes.
    void closeRequested();

private:
    QString accepted(const QString &text) const;

    QString m_text;
    bool m_shift = false;
    bool m_masked = false;
    bool m_digitsOnly = false;
    int m_maxLength = 0;
};
