#pragma once
// A text that a page and a field share: the page keeps it, the field shows and
// edits it (the search of a bar that the on-screen keyboard fills, say).
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief A text holder that a screen hands to a bar or a field.
class TextHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
public:
    using QObject::QObject;
    QString text() const { return m_text; }
    void setText(const QString &text)
    {
        if (text == m_text)
            return;
        m_text = text;
        Q_EMIT textChanged();
    }
    Q_INVOKABLE void clear() { setText(QString()); }

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};
