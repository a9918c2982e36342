#pragma once
#include "vesko_virtual_keyboard/key_action.h"
#include "vesko_virtual_keyboard/key_type.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief One key of the on-screen keyboard: a character with its upper-case form, or an action.
struct VirtualKeyboardKey {
    Q_GADGET
    QML_VALUE_TYPE(virtualKeyboardKey)
    Q_PROPERTY(QString text READ textOrEmpty FINAL)
    Q_PROPERTY(QString capsText READ capsTextOrEmpty FINAL)
    Q_PROPERTY(bool isAction READ isAction FINAL)
    /// The action as VirtualKeyboardKeyAction, or -1 for a character key.
    Q_PROPERTY(int action READ actionValue FINAL)

public:
    std::optional<QString> text;
    std::optional<QString> capsText;
    VirtualKeyboardKeyType::Value keyType = VirtualKeyboardKeyType::String;
    std::optional<VirtualKeyboardKeyAction::Value> action;

    /// A key from its type and the optional named values.
    static VirtualKeyboardKey make(VirtualKeyboardKeyType::Value keyType, std::optional<QString> text = std::nullopt,
                                   std::optional<QString> capsText = std::nullopt,
                                   std::optional<VirtualKeyboardKeyAction::Value> action = std::nullopt);
    /// A character key: its character and that character in upper case.
    static VirtualKeyboardKey character(const QString &character);
    /// An action key; Return carries a line break and Space a blank as both texts.
    static VirtualKeyboardKey actionKey(VirtualKeyboardKeyAction::Value action);

    QString textOrEmpty() const { return text.value_or(QString()); }
    QString capsTextOrEmpty() const { return capsText.value_or(QString()); }
    bool isAction() const { return keyType == VirtualKeyboardKeyType::Action; }
    int actionValue() const { return action ? int(*action) : -1; }
    bool is(VirtualKeyboardKeyAction::Value a) const { return isAction() && action == a; }

    bool operator==(const VirtualKeyboardKey &) const = default;
};

Q_DECLARE_METATYPE(VirtualKeyboardKey)
