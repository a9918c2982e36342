#pragma once
// The screen queries every layout decision reads: the size of the window's
// content, the television layout flag and the language direction.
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
public:
    // No default constructor: QML must take the root's instance through create(), not make its own.
    explicit QueryApp(QObject *parent);
    ~QueryApp() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isTV() const { return m_isTV; }
    bool isArabic() const { return isArabicCode(m_language); }
    bool isWebMobile() const { return isWebMobileHeight(m_height); }

    /// Exactly "ar": a tag with a country part ("ar_AE") is not taken as Arabic.
    static bool isArabicCode(const QString &language) { return language == QLatin1String("ar"); }
    /// Phone-like heights: below 600 (600 itself is not).
    static bool isWebMobileHeight(int height) { return height < 600; }

    void setSize(int width, int height);
    void setIsTV(bool isTV);
    void setLanguage(const QString &language);

    static QueryApp *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void sizeChanged();
    void isTVChanged();
    void languageChanged();

private:
    int m_width = 0;
    int m_height = 0;
    bool m_isTV = false;
    QString m_language;
    static QueryApp *s_instance;
};
