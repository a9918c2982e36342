/*
 * Derives the layout size from the window's pixels and the chosen interface size. Both setters
 * store their input and call update(), which recomputes scale, width and height together and
 * signals once if the outcome differs. The television flag and the language are independent of
 * this and have their own signals.
 */
#include "helpers/query_app.h"

#include "helpers/qml_provided.h"

#include <QStringList>

QueryApp *QueryApp::s_instance = nullptr;

QueryApp::QueryApp(QObject *parent)
    : QObject(parent)
{
    if (!s_instance)
        s_instance = this;
}

QueryApp::~QueryApp()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool QueryApp::isInterfaceSize(const QString &code)
{
    static const QStringList codes{QStringLiteral("auto"), QStringLiteral("100"), QStringLiteral("125"),
                                   QStringLiteral("150"), QStringLiteral("200")};
    return codes.contains(code);
}

qreal QueryApp::scaleFor(const QString &code, int windowHeight)
{
    // "auto" is itself a valid code, so it is excluded before toInt(). "125" gives 1.25; "auto"
    // gives 900 / 600 = 1.5 at height 900 and 1.0 at 480.
    if (code != QLatin1String("auto") && isInterfaceSize(code))
        return code.toInt() / 100.0;
    return windowHeight > kBaseHeight ? qreal(windowHeight) / kBaseHeight : 1.0;
}

void QueryApp::setSize(int width, int height)
{
    m_windowWidth = width;
    m_windowHeight = height;
    update();
}

void QueryApp::setInterfaceSize(const QString &code)
{
    m_interfaceSize = isInterfaceSize(code) ? code : QStringLiteral("auto");
    update();
}

void QueryApp::update()
{
    // The scale is at least 1, so the divisions are sound. With "auto", 1920 x 1080 gives scale
    // 1.8 and 1067 x 600 units.
    const qreal scale = scaleFor(m_interfaceSize, m_windowHeight);
    // Whole layout units: a layout break must not flicker on a fraction.
    const int width = qRound(m_windowWidth / scale);
    const int height = qRound(m_windowHeight / scale);
    if (width == m_width && height == m_height && qFuzzyCompare(scale, m_scale))
        return;
    // All three are stored before the signal, so bindings never read a mixed set.
    m_width = width;
    m_height = height;
    m_scale = scale;
    Q_EMIT sizeChanged();
}

void QueryApp::setIsTV(bool isTV)
{
    if (isTV == m_isTV)
        return;
    m_isTV = isTV;
    Q_EMIT isTVChanged();
}

void QueryApp::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT languageChanged();
}

QueryApp *QueryApp::create(QQmlEngine *engine, QJSEngine *) { return provideToQml(s_instance, engine); }
