#pragma once
#include "repository/models/category_model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class LiveLocale;
class ChannelsLocale;
class DownloadCubit;
class CatyBloc;

/// @brief The categories that hold at least one channel with an archive.
struct CatchupState {
    QList<CategoryModel> categories;
};

/// @brief State holder of the catch-up categories.
class CatchupCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CatchupCubit is created by the application")
    Q_PROPERTY(int count READ count NOTIFY stateChanged FINAL)
public:
    CatchupCubit(LiveLocale *lives, ChannelsLocale *categories, QObject *parent = nullptr);

    const CatchupState &state() const { return m_state; }
    int count() const { return int(m_state.categories.size()); }

    /// Rebuilds the list from the stored channels and publishes it once.
    QFuture<void> initialCatchUp();
    Q_INVOKABLE void refresh() { initialCatchUp(); }
    /// Rebuilds the list each time the live channels or the live categories have been saved
    /// (the first download after a sign-in, a refresh from home), so it never waits for a restart.
    void followSaves(DownloadCubit *download, CatyBloc *categories);

Q_SIGNALS:
    void stateChanged();

private:
    QPointer<LiveLocale> m_lives;
    QPointer<ChannelsLocale> m_categories;
    CatchupState m_state;
    // The latest rebuild: an older one that ends after it publishes nothing.
    quint64 m_run = 0;
};
