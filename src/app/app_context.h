#pragma once
// The one door from QML to the application root: the seven state holders, the
// localisation, the program's constants and the window helpers.
#include "app/localisation.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class MyApp;
class Localisation;
class QQmlEngine;
class QJSEngine;

/// @brief QML singleton `App`: state holders (made on first lookup), language, constants, window helpers.
class AppContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QObject *auth READ auth CONSTANT FINAL)
    /// The accounts store, for the screens that list saved accounts (users page, phone sign-in).
    Q_PROPERTY(QObject *accounts READ accounts CONSTANT FINAL)
    /// The preferences store, for the home screen's first-download check.
    Q_PROPERTY(QObject *prefs READ prefs CONSTANT FINAL)
    Q_PROPERTY(QObject *download READ download CONSTANT FINAL)
    Q_PROPERTY(QObject *settings READ settings CONSTANT FINAL)
    Q_PROPERTY(QObject *watching READ watching CONSTANT FINAL)
    Q_PROPERTY(QObject *favorites READ favorites CONSTANT FINAL)
    Q_PROPERTY(QObject *caty READ caty CONSTANT FINAL)
    Q_PROPERTY(QObject *catchup READ catchup CONSTANT FINAL)
    Q_PROPERTY(Localisation *localisation READ localisation CONSTANT FINAL)
    Q_PROPERTY(QString appName READ appName CONSTANT FINAL)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)
    Q_PROPERTY(QStringList listStreams READ listStreams CONSTANT FINAL)
    Q_PROPERTY(QStringList listLanguage READ listLanguage CONSTANT FINAL)
    Q_PROPERTY(QStringList listLocales READ listLocales CONSTANT FINAL)
public:
    explicit AppContext(MyApp &app, QObject *parent = nullptr);
    ~AppContext() override;

    QObject *auth() const;
    QObject *accounts() const;
    QObject *prefs() const;
    QObject *download() const;
    QObject *settings() const;
    QObject *watching() const;
    QObject *favorites() const;
    QObject *caty() const;
    QObject *catchup() const;
    Localisation *localisation() const;
    QString appName() const;
    QString fontFamily() const;
    QStringList listStreams() const;
    QStringList listLanguage() const;
    QStringList listLocales() const;

    /// A state holder by its key ("auth", "settings", ...); made on first lookup.
    Q_INVOKABLE QObject *holder(const QString &key) const;
    Q_INVOKABLE void goFullScreen(bool full) const;
    Q_INVOKABLE void changeDeviceOrientTV(bool landscape) const;

    static AppContext *create(QQmlEngine *, QJSEngine *);

private:
    MyApp &m_app;
    static AppContext *s_instance;
};
