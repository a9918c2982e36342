#pragma once
// The favourites screen: which of its three sections is shown, the favourite
// channels, movies and series as lists that follow the favourites holder, and
// the pages a chosen entry opens.
#include "presentation/models/record_list_model.h"
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppRouter;
class FavoritesCubit;
Q_MOC_INCLUDE("helpers/app_router.h")
Q_MOC_INCLUDE("logic/cubits/favorites/favorites_cubit.h")

/// @brief View-model of FavouriteScreen (route "favourite").
///
/// The lists hold no state of their own: every publication of the favourites
/// holder replaces them, so a mark set or removed on another screen shows here
/// at once.
class FavouriteViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FavoritesCubit *favorites READ favorites WRITE setFavorites NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(AppRouter *router READ router WRITE setRouter NOTIFY dependenciesChanged FINAL)
    /// 0 live channels, 1 movies, 2 series.
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY sectionChanged FINAL)
    Q_PROPERTY(RecordListModel *lives READ lives CONSTANT FINAL)
    Q_PROPERTY(RecordListModel *movies READ movies CONSTANT FINAL)
    Q_PROPERTY(RecordListModel *series READ series CONSTANT FINAL)
public:
    enum Section { Lives, Movies, Series };
    Q_ENUM(Section)

    explicit FavouriteViewModel(QObject *parent = nullptr);

    FavoritesCubit *favorites() const;
    void setFavorites(FavoritesCubit *favorites);
    AppRouter *router() const;
    void setRouter(AppRouter *router);

    int section() const { return m_section; }
    void setSection(int section);
    RecordListModel *lives() const { return m_lives; }
    RecordListModel *movies() const { return m_movies; }
    RecordListModel *series() const { return m_series; }

    /// The full-screen live player on the favourite channels, starting at `row`.
    Q_INVOKABLE bool openLive(int row);
    /// The detail page of the movie or series at `row`.
    Q_INVOKABLE bool openMovie(int row);
    Q_INVOKABLE bool openSerie(int row);

Q_SIGNALS:
    void dependenciesChanged();
    void sectionChanged();

private:
    void readState();

    QPointer<FavoritesCubit> m_favorites;
    QPointer<AppRouter> m_router;
    int m_section = Lives;
    RecordList<ChannelLive> *m_lives;
    RecordList<ChannelMovie> *m_movies;
    RecordList<ChannelSerie> *m_series;
};
