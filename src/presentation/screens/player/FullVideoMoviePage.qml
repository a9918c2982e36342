pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Route "full-movie": one movie over the whole window.
VodPlayerPage {
    id: page

    // The route's record, typed and required: a page opened without one does not load.
    required property channelMovie argument

    objectName: "fullVideoMoviePage"
    serie: false
    movie: page.argument
    controls: overlay

    VlcPlayerMovieControls {
        id: overlay

        objectName: "movieControls"
        anchors.fill: parent
        focus: true
        viewModel: page.viewModel
        player: page.player
        title: page.viewModel.title
        aspectLabel: page.viewModel.aspectName
        isFullScreen: page.isFullScreen
        pageActive: page.active
        onCloseRequested: page.saveAndClose()
        onAspectRatioRequested: page.viewModel.toggleAspectRatio(page.width, page.height)
        onFullScreenRequested: (value) => page.setFullScreen(value)
    }
}
