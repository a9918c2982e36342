// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// What the movie and series detail pages share: the bar, the rotating background,
// a spinner while the details come, the failure panel with "Reload", and the poster
// with its stars beside the name, the facts, the plot and the actions (heart, watch,
// and trailer when there is one). Watch takes the first focus.
FocusScope {
    id: page

    required property DetailContentViewModel vm
    // The bar: AppBarMovie or AppBarSerie, made by the page.
    required property Item bar
    // The release date as the page shows it (formatted for a movie, as given for a series).
    property string releaseText: page.vm.releaseDate
    // A movie shows its length; a series does not.
    property bool showDuration: true
    property bool genreExpandable: false
    readonly property alias watchButton: watch
    readonly property alias trailerDialog: trailer

    signal watchRequested()
    // "Continue S2E5" (a series the viewer has begun).
    signal continueRequested()

    // Back from the player or the seasons: watch has the focus again unless another
    // action of the page kept it.
    function restoreFocus() {
        if (!page.vm.hasDetails)
            return;
        if (!heart.activeFocus && !trailerButton.activeFocus && !watchedButton.activeFocus
                && !continueButton.activeFocus)
            watch.forceActiveFocus();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    CardMovieImagesBackground {
        objectName: "detailBackground"
        anchors.fill: parent
        images: page.vm.backgrounds
    }
    Item {
        id: barSlot

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.appBarHeight
        data: [page.bar]
    }
    Item {
        id: body

        anchors.top: barSlot.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        BusyIndicator {
            objectName: "detailsLoading"
            anchors.centerIn: parent
            running: page.vm.loading
            visible: running
        }
        Loader {
            anchors.fill: parent
            active: page.vm.failed
            sourceComponent: CardNoData {
                objectName: "noData"
                reason: page.vm.failureText
                onReload: page.vm.load()
                Component.onCompleted: forceActiveFocus()
            }
        }
        Row {
            objectName: "detailContent"
            anchors.fill: parent
            anchors.margins: 20
            spacing: 24
            visible: page.vm.hasDetails

            CardMovieImageRate {
                id: posterRate

                objectName: "posterRate"
                imageUrl: page.vm.poster
                rating: page.vm.rating
                rating5based: page.vm.rating5based
                progressId: page.vm.progressId
            }
            Flickable {
                id: facts

                // Not from x: in a mirrored row x follows the width, and the two would chase each other.
                width: parent.width - posterRate.width - parent.spacing
                height: parent.height
                contentHeight: column.height + 20
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: column

                    width: facts.width
                    spacing: 16

                    Text {
                        objectName: "detailName"
                        width: column.width
                        text: page.vm.name
                        // Left, or right in a mirrored (Arabic) layout, whatever the name's own direction.
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: Theme.textColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 30
                        font.bold: true
                    }
                    Flow {
                        width: column.width
                        spacing: 18

                        CardInfoMovie {
                            objectName: "infoDirector"
                            title: qsTrId("movie_1")
                            icon: "qrc:/Tavolin/assets/images/ic_movie.svg"
                            value: page.vm.director
                        }
                        CardInfoMovie {
                            objectName: "infoRelease"
                            title: qsTrId("movie_2")
                            icon: "qrc:/Tavolin/assets/images/ic_calendar.svg"
                            value: page.releaseText
                        }
                        CardInfoMovie {
                            objectName: "infoDuration"
                            visible: page.showDuration
                            title: qsTrId("detail_duration")
                            icon: "qrc:/Tavolin/assets/images/ic_timer.svg"
                            value: page.vm.duration
                        }
                        CardInfoMovie {
                            objectName: "infoCast"
                            title: qsTrId("movie_3")
                            icon: "qrc:/Tavolin/assets/images/ic_people.svg"
                            value: page.vm.cast
                            isExpandable: true
                        }
                        CardInfoMovie {
                            objectName: "infoGenre"
                            title: qsTrId("movie_4")
                            icon: "qrc:/Tavolin/assets/images/ic_movie.svg"
                            value: page.vm.genre
                            isExpandable: page.genreExpandable
                        }
                    }
                    CardInfoMovie {
                        objectName: "infoPlot"
                        width: column.width
                        title: qsTrId("movie_5")
                        icon: "qrc:/Tavolin/assets/images/ic_closed_caption.svg"
                        value: page.vm.plot
                        isExpandable: true
                    }
                    // Wraps onto a second line when the actions do not fit (watch, go on,
                    // mark, trailer).
                    Flow {
                        objectName: "actions"
                        // On the side of the facts above: the right in a mirrored (Arabic) layout.
                        anchors.left: parent.left
                        width: column.width
                        spacing: 16

                        // As high as the buttons beside it, the heart in its middle.
                        Item {
                            width: heart.width
                            height: watch.height

                            CardIconButton {
                                id: heart

                                objectName: "favouriteButton"
                                anchors.verticalCenter: parent.verticalCenter
                                icon: page.vm.favourite ? "qrc:/Tavolin/assets/images/ic_heart_filled.svg"
                                                        : "qrc:/Tavolin/assets/images/ic_heart.svg"
                                color: page.vm.favourite ? Theme.alertRed : Theme.textColor
                                onTap: page.vm.toggleFavourite()
                            }
                        }
                        CardButtonWatchMovie {
                            id: watch

                            objectName: "watchButton"
                            title: qsTrId("movie_6")
                            focus: true
                            onTap: page.watchRequested()
                        }
                        CardButtonWatchMovie {
                            id: continueButton

                            objectName: "continueButton"
                            visible: page.vm.continueLabel !== ""
                            title: qsTrId("continue_episode").arg(page.vm.continueLabel)
                            onTap: page.continueRequested()
                        }
                        CardButtonWatchMovie {
                            id: watchedButton

                            objectName: "watchedButton"
                            title: page.vm.watched ? qsTrId("mark_unwatched") : qsTrId("mark_watched")
                            onTap: page.vm.toggleWatched()
                        }
                        CardButtonWatchMovie {
                            id: trailerButton

                            objectName: "trailerButton"
                            visible: page.vm.trailerId !== ""
                            title: qsTrId("movie_7")
                            onTap: trailer.open()
                        }
                    }
                }
            }
        }
    }
    DialogTrailerYoutube {
        id: trailer

        trailerId: page.vm.trailerId
        image: page.vm.poster
        onClosed: trailerButton.forceActiveFocus()
    }

    Connections {
        target: page.vm
        function onDetailsChanged() {
            if (page.vm.hasDetails)
                watch.forceActiveFocus();
        }
    }
    Component.onCompleted: page.vm.load()
    StackView.onActivated: page.restoreFocus()
}
