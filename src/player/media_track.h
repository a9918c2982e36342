#pragma once
// One audio or subtitle track as the player reports it.
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief An audio or subtitle track of the playing item, with its optional title.
class MediaTrack {
    Q_GADGET
    QML_VALUE_TYPE(mediaTrack)
    Q_PROPERTY(int id MEMBER id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString language MEMBER language FINAL)
    Q_PROPERTY(bool hasTitle READ hasTitle FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    int id = 0; ///< the player's own track number; 0 means "no track"
    QString title; ///< empty when the stream gives none
    QString language;
    bool selected = false;

    bool hasTitle() const { return !title.isEmpty(); }
    friend bool operator==(const MediaTrack &, const MediaTrack &) = default;
};
Q_DECLARE_METATYPE(MediaTrack)
