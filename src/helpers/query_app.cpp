#include "helpers/query_app.h"

#include "helpers/qml_provided.h"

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

void QueryApp::setSize(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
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
