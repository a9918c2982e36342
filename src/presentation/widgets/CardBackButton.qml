pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The back arrow of a bar: closes the current page. It points left, and right in Arabic.
CardIconButton {
    objectName: "backButton"
    icon: "qrc:/Tavolin/assets/images/ic_arrow_back.svg"
    mirrored: QueryApp.isArabic
    onTap: AppRouter.back()
}
