#pragma once
// Which keys mean what. Remote controls, keyboards and media keyboards send
// different codes for the same intent; screens ask here instead of comparing
// key codes themselves.
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQuickItem;

/// @brief Maps key codes to the program's intents: OK, Back, directions and media actions.
class KeyHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Direction { Left, Right, Up, Down };
    Q_ENUM(Direction)
    enum MediaKey {
        NoMedia,
        PlayPause,
        Play,
        Pause,
        Stop,
        Next,
        Previous,
        FastForward,
        Rewind,
        VolumeUp,
        VolumeDown,
        Mute
    };
    Q_ENUM(MediaKey)
    /// Long jumps through a list or grid: a page back or on, its first or its last entry.
    enum ListStep { NoStep, PageBack, PageOn, First, Last };
    Q_ENUM(ListStep)

    using QObject::QObject;

    /// Enter, Return and the remote's Select.
    Q_INVOKABLE static bool isOk(int key);
    /// Escape and the remote's Back always; Backspace only while focused is not an editable text.
    Q_INVOKABLE static bool isBack(int key, QQuickItem *focused = nullptr);
    /// True for an editable (not read-only) text input or text edit.
    Q_INVOKABLE static bool isEditingText(QQuickItem *item);
    Q_INVOKABLE static MediaKey mediaKey(int key);
    /// PageUp, PageDown, Home and End; nothing while focused is an editable text, whose
    /// cursor they move.
    Q_INVOKABLE static ListStep listStep(int key, QQuickItem *focused = nullptr);
    /// The arrow keys; nothing for every other key.
    static std::optional<Direction> direction(int key);
    Q_INVOKABLE static bool isDirection(int key) { return direction(key).has_value(); }
};
