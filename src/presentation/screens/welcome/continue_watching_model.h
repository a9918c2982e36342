#pragma once
// The home screen's "Continue watching" row: the titles begun and not finished,
// newest first, as the row's tiles draw them.
#include "repository/models/watching_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// @brief The rows of continue watching: title, the episode's place, picture and progress.
class ContinueWatchingModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen's view-model fills the row")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        TitleRole, ///< the movie's name, or the series' name for an episode
        SubtitleRole, ///< "S2 E5 · the episode's title"; empty for a movie
        ImageRole,
        ProgressRole, ///< 0..1
        SerieRole,
    };

    explicit ContinueWatchingModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_entries.size()); }

    void setEntries(const QList<WatchingModel> &entries);
    const QList<WatchingModel> &entries() const { return m_entries; }
    /// "S2 E5" of an episode's entry; empty when its place is unknown.
    static QString placeOf(const WatchingModel &entry);

Q_SIGNALS:
    void countChanged();

private:
    QList<WatchingModel> m_entries;
};
