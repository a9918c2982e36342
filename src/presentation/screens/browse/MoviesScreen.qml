pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The movies: categories on the left, the posters of the chosen list on the right.
PosterBrowsePage {
    id: screen

    property CatyBloc caty: App.caty
    property MoviesLocale moviesLocale: App.moviesLocale
    property FavoriteLocale favoriteLocale: App.favoriteLocale
    property RecentLocale recentLocale: App.recentLocale
    property SharedPreferService prefs: App.prefs

    objectName: "moviesScreen"
    detailsRoute: "movies-details"
    pictureKey: "stream_icon"
    vm: MoviesViewModel {
        caty: screen.caty
        moviesLocale: screen.moviesLocale
        favoriteLocale: screen.favoriteLocale
        recentLocale: screen.recentLocale
        prefs: screen.prefs
    }
    bar: AppBarMovie {
        anchors.fill: parent
        showSort: true
        controller: QueryApp.isTV ? screen.searchText : null
    }
}
