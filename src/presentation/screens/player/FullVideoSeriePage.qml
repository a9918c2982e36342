pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Route "full-serie": the episodes of one season, from the chosen one on.
VodPlayerPage {
    id: page

    // The route's record, typed and required: a page opened without one does not load.
    required property videoSerieModel argument

    objectName: "fullVideoSeriePage"
    serie: true
    episodes: page.argument
    controls: overlay

    VlcPlayerSerieControls {
        id: overlay

        objectName: "serieControls"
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
