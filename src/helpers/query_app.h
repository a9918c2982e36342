#pragma once
// The screen queries every layout decision reads: the size of the window's
// content in layout units, the television layout flag and the language
// direction. The interface size maps layout units to the window's pixels.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// @brief Screen size, layout type (television or phone) and language direction, as bindable properties.
class QueryApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int width READ width NOTIFY sizeChanged FINAL)
    Q_PROPERTY(int height READ height NOTIFY sizeChanged FINAL)
    Q_PROPERTY(bool isTV READ isTV NOTIFY isTVChanged FINAL)
    Q_PROPERTY(bool isArabic READ isArabic NOTIFY languageChanged FINAL)
    Q_PROPERTY(bool isWebMobile READ isWebMobile NOTIFY sizeChanged FINAL)
    /// Window pixels per layout unit: the root item is drawn this much larger.
    Q_PROPERTY(qreal scale READ scale NOTIFY sizeChanged FINAL)
public:
    // No default constructor: QML must take the root's instance through create(), not make its own.
    explicit QueryApp(QObject *parent);
    ~QueryApp() override;

    /// The height at and below which "auto" draws the layout at its own size.
    static constexpr int kBaseHeight = 600;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isTV() const { return m_isTV; }
    bool isArabic() const { return isArabicCode(m_language); }
    bool isWebMobile() const { return isWebMobileHeight(m_height); }

    /// Exactly "ar": a tag with a country part ("ar_AE") is not taken as Arabic.
    static bool isArabicCode(const QString &language) { return language == QLatin1String("ar"); }
    /// Phone-like heights: below 600 (600 itself is not).
    static bool isWebMobileHeight(int height) { return height < 600; }

    qreal scale() const { return m_scale; }

    /// Whether code names an interface size: "auto", "100", "125", "150" or "200".
    static bool isInterfaceSize(const QString &code);
    /// Pixels per layout unit for an interface size and a window height: "auto" grows
    /// with the height above kBaseHeight (never below 1), a percentage is fixed; an
    /// unknown code counts as "auto".
    static qreal scaleFor(const QString &code, int windowHeight);

    /// The window's size in pixels; width and height follow in layout units.
    void setSize(int width, int height);
    void setInterfaceSize(const QString &code);
    QString interfaceSize() const { return m_interfaceSize; }
    void setIsTV(bool isTV);
    void setLanguage(const QString &language);

    static QueryApp *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void sizeChanged();
    void isTVChanged();
    void languageChanged();

private:
    void update();

    int m_windowWidth = 0;
    int m_windowHeight = 0;
    int m_width = 0;
    int m_height = 0;
    qreal m_scale = 1.0;
    QString m_interfaceSize = QStringLiteral("auto");
    bool m_isTV = false;
    QString m_language;
    static QueryApp *s_instance;
};
