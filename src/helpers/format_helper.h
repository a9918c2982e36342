#pragma once
// The formatting helpers for QML, with the interface language filled in.
#include <QLocale>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// @brief QML face of the date, time and duration helpers (QML name: Format).
/// Bindings that must follow a language change read `language` as well.
class FormatHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged FINAL)
public:
    // No default constructor: QML must take the root's instance through create(), not make its own.
    explicit FormatHelper(QObject *parent);
    ~FormatHelper() override;

    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    // Missing values arrive from QML as undefined or null.
    Q_INVOKABLE QString dateMovie(const QVariant &text) const;
    Q_INVOKABLE QString expirationDate(const QVariant &seconds) const;
    Q_INVOKABLE QString dateNowWelcome(bool is12H) const;
    Q_INVOKABLE QString getTimeFromDate(const QString &text, bool is12H) const;
    Q_INVOKABLE bool checkEpgTimeIsNow(const QString &start, const QString &end) const;
    Q_INVOKABLE QString getDurationMovie(const QString &text) const;
    /// Throws a JavaScript error for a text that is not a date.
    Q_INVOKABLE QString accountNameDate(const QVariant &text) const;
    Q_INVOKABLE QVariant sanitizeString(const QVariant &value) const;
    /// "label: value". In a right-to-left language the label stands first on the right,
    /// whatever the script of the label and of the value (a Latin label, a date, a number).
    Q_INVOKABLE QString labelled(const QString &label, const QString &value) const;
    /// A name read in the screen's direction: a name whose own script runs the other way
    /// (a Hebrew channel on an English screen, a Latin one on an Arabic screen) gets a
    /// direction mark first, so that its words, and the ellipsis of a cut line, keep the
    /// order of the screen's reading line. Names that already run that way come back as they are.
    Q_INVOKABLE QString inReadingDirection(const QString &text) const;
    /// A piece that reads left to right whatever line it stands in ("5:00 AM - 7:00 AM"):
    /// on a right-to-left screen its two times would swap places and its "AM"s wander off.
    /// On a left-to-right screen it comes back as it is.
    Q_INVOKABLE QString leftToRightPiece(const QString &text) const;
    /// A detail value as shown: `absent` for nothing, "null", "NULL" and "error".
    Q_INVOKABLE QString detailValue(const QVariant &value, const QString &absent = QString()) const;
    /// The stars of a rating (0 to 5): the five-point rating when it is a number, else `rating`, else 1.5.
    Q_INVOKABLE double stars(const QVariant &rating, const QVariant &rating5based = QVariant()) const;
    /// Picture addresses without the empty and "null" ones.
    Q_INVOKABLE QStringList pictures(const QStringList &addresses) const;

    static FormatHelper *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void languageChanged();

private:
    QString m_language = QStringLiteral("en");
    static FormatHelper *s_instance;
};
