pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The first screen of every start: the program's picture while the settings and the
// account are checked, then the next screen in place of this one.
FocusScope {
    id: screen

    property AuthBloc auth: App.auth
    property SettingsCubit settings: App.settings

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Image {
        objectName: "splashPicture"
        anchors.centerIn: parent
        width: 300
        height: 300
        source: "qrc:/Tavolin/assets/images/splash.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
    SplashViewModel {
        id: vm

        auth: screen.auth
        settings: screen.settings
        onNavigate: route => AppRouter.replace(route)
    }
    Component.onCompleted: {
        App.changeDeviceOrientTV(true);
        vm.start();
    }
    Component.onDestruction: vm.cancel()
}
