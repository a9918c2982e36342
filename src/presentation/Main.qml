pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window

Window {
    id: root
    width: 1000
    height: 600
    minimumWidth: 1000
    minimumHeight: 600
    visible: true
    color: "#0B0A0F"
    title: "TAVOLIN"
}
