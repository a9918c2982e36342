#pragma once
// Where the now-and-next lines of the channel banner come from. The banner asks
// one of these when it is given one; without it, it reads the provider's short
// guide. A stored guide plugs in here without the banner knowing about it.
#include "repository/models/epg_model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The programmes of one channel around now, in time order (titles Base64 as sent).
class ProgrammeSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProgrammeSource is an interface: a guide implements it in C++")
public:
    using QObject::QObject;
    /// The programmes of the channel with this stream id; an empty list when none are known.
    virtual QFuture<QList<EpgModel>> programmes(const QString &streamId) = 0;
};
