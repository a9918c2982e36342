pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The series: categories on the left, the posters of the chosen list on the right.
PosterBrowsePage {
    id: screen

    property CatyBloc caty: App.caty
    property SerieLocale serieLocale: App.serieLocale
    property FavoriteLocale favoriteLocale: App.favoriteLocale
    property RecentLocale recentLocale: App.recentLocale
    property SharedPreferService prefs: App.prefs

    detailsRoute: "series-details"
    pictureKey: "cover"
    vm: SeriesViewModel {
        caty: screen.caty
        serieLocale: screen.serieLocale
        favoriteLocale: screen.favoriteLocale
        recentLocale: screen.recentLocale
        prefs: screen.prefs
    }
    bar: AppBarSerie {
        anchors.fill: parent
        showSort: true
        controller: QueryApp.isTV ? screen.searchText : null
    }
}
