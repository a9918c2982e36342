#include "presentation/navigation/key_helper.h"

#include <QQuickItem>

bool KeyHelper::isOk(int key) { return key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Select; }

// The name check also covers derived types such as TextField and TextArea. No item means no
// editing, so Backspace is Back when nothing has the focus.
bool KeyHelper::isEditingText(QQuickItem *item)
{
    if (!item)
        return false;
    if (!item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
        return false;
    // A read-only text has nothing to edit, so Backspace, Home and the page keys keep their
    // navigation meaning on it.
    return !item->property("readOnly").toBool();
}

bool KeyHelper::isBack(int key, QQuickItem *focused)
{
    if (key == Qt::Key_Escape || key == Qt::Key_Back)
        return true;
    // Backspace deletes text while a field is being edited; only elsewhere it means back.
    return key == Qt::Key_Backspace && !isEditingText(focused);
}

KeyHelper::MediaKey KeyHelper::mediaKey(int key)
{
    switch (key) {
    case Qt::Key_MediaTogglePlayPause: return PlayPause;
    case Qt::Key_MediaPlay: return Play;
    case Qt::Key_MediaPause: return Pause;
    case Qt::Key_MediaStop: return Stop;
    case Qt::Key_MediaNext: return Next;
    case Qt::Key_MediaPrevious: return Previous;
    case Qt::Key_AudioForward: return FastForward;
    case Qt::Key_AudioRewind: return Rewind;
    case Qt::Key_VolumeUp: return VolumeUp;
    case Qt::Key_VolumeDown: return VolumeDown;
    case Qt::Key_VolumeMute: return Mute;
    default: return NoMedia;
    }
}

KeyHelper::ListStep KeyHelper::listStep(int key, QQuickItem *focused)
{
    if (isEditingText(focused))
        return NoStep;
    switch (key) {
    case Qt::Key_PageUp: return PageBack;
    case Qt::Key_PageDown: return PageOn;
    case Qt::Key_Home: return First;
    case Qt::Key_End: return Last;
    default: return NoStep;
    }
}

// Left has the value 0 and the enum has no empty entry, so an optional tells "no arrow" apart from
// Left.
std::optional<KeyHelper::Direction> KeyHelper::direction(int key)
{
    switch (key) {
    case Qt::Key_Left: return Left;
    case Qt::Key_Right: return Right;
    case Qt::Key_Up: return Up;
    case Qt::Key_Down: return Down;
    default: return std::nullopt;
    }
}

int KeyHelper::channelStep(int key, bool arrows)
{
    switch (key) {
    case Qt::Key_ChannelUp:
    case Qt::Key_PageUp: return 1;
    case Qt::Key_ChannelDown:
    case Qt::Key_PageDown: return -1;
    case Qt::Key_Up: return arrows ? 1 : 0;
    case Qt::Key_Down: return arrows ? -1 : 0;
    default: return 0;
    }
}

int KeyHelper::digit(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1; }

// Remotes send their Last (Recall) key as the phone's redial key where a key map names it.
bool KeyHelper::isLastChannel(int key) { return key == Qt::Key_LastNumberRedial || key == Qt::Key_L; }

bool KeyHelper::isInfo(int key) { return key == Qt::Key_Info || key == Qt::Key_I; }

bool KeyHelper::isEntryMenu(int key) { return key == Qt::Key_Menu || key == Qt::Key_Delete; }
int KeyHelper::sideStep(int key)
{
    const auto d = direction(key);
    if (d == Left)
        return -1;
    if (d == Right)
        return 1;
    return 0;
}
