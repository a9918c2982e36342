#include "vesko_virtual_keyboard/key.h"

VirtualKeyboardKey VirtualKeyboardKey::make(VirtualKeyboardKeyType::Value keyType, std::optional<QString> text,
                                            std::optional<QString> capsText,
                                            std::optional<VirtualKeyboardKeyAction::Value> action)
{
    VirtualKeyboardKey key;
    key.keyType = keyType;
    key.text = std::move(text);
    key.capsText = std::move(capsText);
    key.action = action;
    return key;
}

VirtualKeyboardKey VirtualKeyboardKey::character(const QString &character)
{
    // Characters without an upper-case form, such as "1", carry the same text twice; "ß" becomes
    // the two letters "SS".
    return make(VirtualKeyboardKeyType::String, character, character.toUpper());
}

VirtualKeyboardKey VirtualKeyboardKey::actionKey(VirtualKeyboardKeyAction::Value action)
{
    switch (action) {
    case VirtualKeyboardKeyAction::Return:
        return make(VirtualKeyboardKeyType::Action, QStringLiteral("\n"), QStringLiteral("\n"), action);
    case VirtualKeyboardKeyAction::Space:
        return make(VirtualKeyboardKeyType::Action, QStringLiteral(" "), QStringLiteral(" "), action);
    default: return make(VirtualKeyboardKeyType::Action, std::nullopt, std::nullopt, action);
    }
}
