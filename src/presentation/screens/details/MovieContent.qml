pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Route "movies-details": one movie's details. Watch opens the player; once it has
// closed, whatever it answered, the movie counts as recently viewed.
DetailContentPage {
    id: screen

    // The route's record, typed and required: a page opened without one does not load.
    required property channelMovie argument
    property IpTvApi iptv: App.iptv
    property FavoritesCubit favorites: App.favorites
    property RecentLocale recentLocale: App.recentLocale
    property WatchingCubit watching: App.watching

    objectName: "movieContent"
    releaseText: screen.vm.releaseDate === "" ? "" : Format.detailValue(Format.dateMovie(screen.vm.releaseDate))
    vm: MovieContentViewModel {
        argument: screen.argument
        iptv: screen.iptv
        favorites: screen.favorites
        recentLocale: screen.recentLocale
        watching: screen.watching
    }
    bar: AppBarMovie {
        anchors.fill: parent
        showSearch: false
    }
    onWatchRequested: AppRouter.push("full-movie", screen.vm.argument, function () {
        screen.vm.markRecent();
    })
}
