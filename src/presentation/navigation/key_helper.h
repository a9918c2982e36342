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
    /// A channel step of the full-screen live page: +1 for the next channel (Channel+, PageUp,
    /// and Up when `arrows`), -1 for the one before (Channel-, PageDown, Down when `arrows`);
    /// 0 for every other key. The media Next and Previous keys come as media keys.
    Q_INVOKABLE static int channelStep(int key, bool arrows);
    /// The digit a key types (the row of digits or the keypad), or -1.
    Q_INVOKABLE static int digit(int key);
    /// Back to the channel watched before: the remote's Last/Recall key or the keyboard's L.
    Q_INVOKABLE static bool isLastChannel(int key);
    /// The remote's Info key or the keyboard's I: the channel banner.
    Q_INVOKABLE static bool isInfo(int key);
    /// The remote's Menu key and the keyboard's Menu or Delete: the actions of an entry
    /// (such as taking a title out of continue watching).
    Q_INVOKABLE static bool isEntryMenu(int key);
    /// Left as -1, Right as +1, 0 for every other key: a step along a bar drawn from left to
    /// right (a seek bar), the same way in every reading direction.
    Q_INVOKABLE static int sideStep(int key);
    /// The arrow keys; nothing for every other key.
    static std::optional<Direction> direction(int key);
    Q_INVOKABLE static bool isDirection(int key) { return direction(key).has_value(); }
};
