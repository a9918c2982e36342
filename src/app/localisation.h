#pragma once
// The interface language: chosen at start (saved choice, else the system's
// language when supported, else English), changed at run time from the
// settings, saved under the preference "locale" and applied by reloading the
// translation files and retranslating the screens.
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

class QQmlEngine;
class QSettings;

/// @brief Current interface language, its translation files and its saved choice.
class Localisation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application root")
    Q_PROPERTY(QString language READ language NOTIFY languageChanged FINAL)
    Q_PROPERTY(bool isArabic READ isArabic NOTIFY languageChanged FINAL)
    Q_PROPERTY(QStringList languages READ languages CONSTANT FINAL)
    Q_PROPERTY(QStringList labels READ labels CONSTANT FINAL)
public:
    static constexpr const char *kPreferenceKey = "locale";
    /// The copy built into the program, used where no installed one is found.
    static constexpr const char *kTranslationFolder = ":/i18n";
    /// "Translations from " and the folder the current language's files were read from.
    static constexpr const char *kFolderLine = "Translations from ";

    /// settingsFile: the preferences file (INI) the choice is kept in, the same one the
    /// preferences store uses; empty → the application's default QSettings.
    explicit Localisation(const QString &settingsFile = QString(), QObject *parent = nullptr);
    ~Localisation() override;

    /// The language to show: `saved` when supported, else the system's language when supported
    /// (matched by language code), else English.
    static QString chooseLanguage(const QString &saved, const QLocale &system);
    /// The value saved under "locale", or an empty text.
    QString savedLanguage() const;
    QString settingsFile() const { return m_settingsFile; }

    /// Chooses the language at start and loads its translation files.
    void initialise(const QLocale &system = QLocale::system());
    /// Switches the interface language, saves it and retranslates the screens. Unsupported codes are ignored.
    Q_INVOKABLE void setLanguage(const QString &code);
    /// The engine whose screens are retranslated on a change.
    void setEngine(QQmlEngine *engine);

    QString language() const { return m_language; }
    bool isArabic() const;
    QLocale locale() const;
    QStringList languages() const;
    QStringList labels() const;
    /// The translation files of the current language that were loaded (one per area).
    QStringList loadedFiles() const { return m_loadedFiles; }
    /// The folder they were read from.
    QString loadedFolder() const { return m_loadedFolder; }
    /// Where translations are looked for, first to last: the installed ones beside the
    /// program (share/tavolin/translations), then the built-in copy. Tests set their own.
    QStringList folders() const { return m_folders; }
    void setFolders(const QStringList &folders) { m_folders = folders; }
    static QStringList defaultFolders();

Q_SIGNALS:
    void languageChanged();

private:
    void install(const QString &code);
    std::unique_ptr<QSettings> settings() const;

    QString m_settingsFile;
    QString m_language;
    QQmlEngine *m_engine = nullptr;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QStringList m_loadedFiles;
    QString m_loadedFolder;
    QStringList m_folders = defaultFolders();
};
