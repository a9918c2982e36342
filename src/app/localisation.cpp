#include "app/localisation.h"

#include "helpers/constants.h"
#include "helpers/formatting.h"
#include "helpers/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QSettings>

Localisation::Localisation(const QString &settingsFile, QObject *parent)
    : QObject(parent)
    , m_settingsFile(settingsFile)
    , m_language(constants::kFallbackLocale)
{
}

Localisation::~Localisation()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

QString Localisation::chooseLanguage(const QString &saved, const QLocale &system)
{
    if (constants::listLocales.contains(saved))
        return saved;
    // Only the language part counts: a system set to ar_EG gives "ar".
    const QString systemCode = QLocale::languageToCode(system.language());
    if (constants::listLocales.contains(systemCode))
        return systemCode;
    return constants::kFallbackLocale;
}

std::unique_ptr<QSettings> Localisation::settings() const
{
    if (m_settingsFile.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
}

QString Localisation::savedLanguage() const { return settings()->value(QLatin1String(kPreferenceKey)).toString(); }

QStringList Localisation::defaultFolders()
{
    QStringList folders;
    // Only a program that knows where it runs from (not a bare QCoreApplication-less test).
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QLatin1Char('/')
                       + QLatin1String(TAVOLIN_INSTALLED_TRANSLATIONS);
    folders << QString::fromLatin1(kTranslationFolder);
    return folders;
}

void Localisation::initialise(const QLocale &system) { install(chooseLanguage(savedLanguage(), system)); }

void Localisation::setLanguage(const QString &code)
{
    if (!constants::listLocales.contains(code)) {
        qCDebug(lcApp).noquote() << QStringLiteral("Error: unsupported language ") + code;
        return;
    }
    {
        // Saved even when the language stays the same, so one taken from the system becomes the
        // viewer's own choice.
        const auto store = settings();
        store->setValue(QLatin1String(kPreferenceKey), code);
        store->sync();
    }
    // The constructor names the fallback language without loading files, so an equal code with no
    // translators still has to be installed.
    if (code == m_language && !m_translators.empty())
        return;
    install(code);
    if (m_engine)
        m_engine->retranslate();
}

void Localisation::setEngine(QQmlEngine *engine) { m_engine = engine; }

bool Localisation::isArabic() const { return m_language == QLatin1String("ar"); }

QLocale Localisation::locale() const { return languageLocale(m_language); }

QStringList Localisation::languages() const { return constants::listLocales; }

QStringList Localisation::labels() const { return constants::listLanguage; }

void Localisation::install(const QString &code)
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    m_loadedFiles.clear();

    // One file per area of the program (core_ar.qm, accounts_ar.qm, ...): load them all,
    // from the first folder that has the language (an installed copy over the built-in one).
    const QStringList pattern{QStringLiteral("*_%1.qm").arg(code)};
    QDir folder;
    QStringList files;
    for (const QString &path : std::as_const(m_folders)) {
        folder = QDir(path);
        files = folder.entryList(pattern, QDir::Files, QDir::Name);
        if (!files.isEmpty())
            break;
    }
    m_loadedFolder = files.isEmpty() ? QString() : folder.absolutePath();
    if (!files.isEmpty())
        qCDebug(lcApp).noquote() << QLatin1String(kFolderLine) + m_loadedFolder;
    for (const QString &file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(folder.filePath(file))) {
            qCWarning(lcApp).noquote() << QStringLiteral("Error: cannot load translation ") + file;
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
        m_loadedFiles.append(file);
    }
    const bool changed = m_language != code;
    m_language = code;
    if (changed)
        Q_EMIT languageChanged();
}
