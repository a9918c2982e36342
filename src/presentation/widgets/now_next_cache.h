#pragma once
// NowNextCache: what is on now and next for the rows of a channel list, read
// from the stored guide. Rows ask by their channel's guide id while they are
// drawn; the ids asked for in one turn of the event loop are read together in
// one job on the database thread, so a screen of rows costs one read and never
// a request to the provider. Bindings re-read when `revision` changes: after a
// read, when a programme on now ends, and every half minute for the progress.
#include "repository/locale/guide_locale.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("repository/locale/guide_locale.h")

/// @brief Now and next per guide id for the rows of a list.
class NowNextCache : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GuideLocale *guide READ guide WRITE setGuide NOTIFY guideChanged FINAL)
    Q_PROPERTY(bool is12H READ is12H WRITE setIs12H NOTIFY revisionChanged FINAL)
    /// Changes whenever any answer may have changed: bindings read it first.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
public:
    /// Past this many ids the cache starts again (a long scroll through 30,000 channels).
    static constexpr int kMaxEntries = 2000;
    static constexpr int kTickMs = 30 * 1000;

    explicit NowNextCache(QObject *parent = nullptr);

    GuideLocale *guide() const { return m_guide; }
    void setGuide(GuideLocale *guide);
    bool is12H() const { return m_is12H; }
    void setIs12H(bool is12H);
    int revision() const { return m_revision; }

    /// The programme on now ("" when unknown or none yet).
    Q_INVOKABLE QString nowTitle(const QString &epgChannelId);
    /// How far the programme on now has come, 0..1; -1 without one.
    Q_INVOKABLE double nowProgress(const QString &epgChannelId);
    /// "<start> <title>" of what comes next ("" without one).
    Q_INVOKABLE QString nextLine(const QString &epgChannelId);
    /// Forgets everything (a new guide was stored, another account is shown).
    Q_INVOKABLE void clear();
    /// The half-minute tick: ended programmes are read again, progress bars move.
    void tick();
    /// Waits for every read asked for so far (tests and benchmarks).
    QFuture<void> pending() const { return m_pending; }

Q_SIGNALS:
    void guideChanged();
    void revisionChanged();

private:
    const GuideNowNext *lookup(const QString &epgChannelId);
    void readAsked();
    qint64 now() const;

    QPointer<GuideLocale> m_guide;
    QHash<QString, GuideNowNext> m_slots; // keys read (an empty slot: nothing stored)
    QSet<QString> m_asked; // keys to read in the next job
    QSet<QString> m_reading; // keys of the job on its way
    QTimer m_flush;
    QTimer m_tick;
    QFuture<void> m_pending = QtFuture::makeReadyFuture();
    quint64 m_generation = 0;
    int m_revision = 0;
    bool m_is12H = false;
};
