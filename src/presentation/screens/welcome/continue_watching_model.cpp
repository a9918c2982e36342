#include "presentation/screens/welcome/continue_watching_model.h"

#include "presentation/screens/details/serie_seasons_view_model.h"

ContinueWatchingModel::ContinueWatchingModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ContinueWatchingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QString ContinueWatchingModel::placeOf(const WatchingModel &entry)
{
    if (entry.typeVod != TypeVOD::serie || entry.episodeIndex < 0)
        return QString();
    return QStringLiteral("S") + SerieSeasonsViewModel::seasonLabel(entry.season) + QStringLiteral(" E")
           + QString::number(entry.episodeIndex + 1);
}

QVariant ContinueWatchingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const WatchingModel &e = m_entries.at(index.row());
    const bool serie = e.typeVod == TypeVOD::serie;
    const auto shown = [](const QString &text) { return text == QLatin1String("NULL") ? QString() : text; };
    switch (role) {
    case ItemIdRole: return e.id;
    case TitleRole: return serie && !e.seriesName.isEmpty() ? e.seriesName : shown(e.title);
    case SubtitleRole: {
        if (!serie)
            return QString();
        const QString place = placeOf(e);
        return place.isEmpty() ? shown(e.title) : place + QStringLiteral(" · ") + shown(e.title);
    }
    case ImageRole: return shown(e.image);
    case ProgressRole: return e.duration > 0 ? qBound(0.0, e.slideValue / e.duration, 1.0) : 0.0;
    case SerieRole: return serie;
    default: return QVariant();
    }
}

QHash<int, QByteArray> ContinueWatchingModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {TitleRole, "title"},       {SubtitleRole, "subtitle"},
            {ImageRole, "image"},   {ProgressRole, "progress"}, {SerieRole, "serie"}};
}

void ContinueWatchingModel::setEntries(const QList<WatchingModel> &entries)
{
    if (entries == m_entries)
        return;
    const bool sameCount = entries.size() == m_entries.size();
    beginResetModel();
    m_entries = entries;
    endResetModel();
    if (!sameCount)
        Q_EMIT countChanged();
}
