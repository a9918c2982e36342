pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Route "series-details": one series' details. Watch leads to its seasons.
DetailContentPage {
    id: screen

    // The route's record, typed and required: a page opened without one does not load.
    required property channelSerie argument
    property IpTvApi iptv: App.iptv
    property FavoritesCubit favorites: App.favorites
    property RecentLocale recentLocale: App.recentLocale
    property WatchingCubit watching: App.watching

    objectName: "serieContent"
    showDuration: false
    genreExpandable: true
    vm: SerieContentViewModel {
        argument: screen.argument
        iptv: screen.iptv
        favorites: screen.favorites
        recentLocale: screen.recentLocale
        watching: screen.watching
    }
    bar: AppBarSerie {
        anchors.fill: parent
        showSearch: false
    }
    onWatchRequested: AppRouter.push("series-episode", screen.vm.argument)
    onContinueRequested: {
        const argument = screen.vm.continueArgument();
        if (argument !== undefined && argument !== null)
            AppRouter.push("full-serie", argument, function () {
                screen.vm.markRecent();
            });
    }
}
