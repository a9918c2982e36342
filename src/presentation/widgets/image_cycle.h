#pragma once
// The turn of the rotating detail background (CardMovieImagesBackground): the
// pictures worth showing and which one is shown, moving on every 5 seconds
// while the background is shown. The fade is the QML's.
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// @brief Which picture of a list is shown, on a fixed turn.
class ImageCycle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The addresses as given; empty and "null" ones are left out of the turn.
    Q_PROPERTY(QStringList images READ images WRITE setImages NOTIFY imagesChanged FINAL)
    Q_PROPERTY(QStringList shownImages READ shownImages NOTIFY imagesChanged FINAL)
    Q_PROPERTY(int index READ index NOTIFY indexChanged FINAL)
    Q_PROPERTY(QString current READ current NOTIFY indexChanged FINAL)
    /// The turn runs only while this is true (the background is shown).
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged FINAL)
public:
    static constexpr int kIntervalMs = 5000;

    explicit ImageCycle(QObject *parent = nullptr);

    QStringList images() const { return m_images; }
    void setImages(const QStringList &images);
    QStringList shownImages() const { return m_shown; }
    int index() const { return m_index; }
    QString current() const { return m_shown.value(m_index); }
    bool running() const { return m_running; }
    void setRunning(bool running);
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms);

Q_SIGNALS:
    void imagesChanged();
    void indexChanged();
    void runningChanged();
    void intervalChanged();

private:
    void advance();
    void updateTimer();

    QStringList m_images;
    QStringList m_shown;
    int m_index = 0;
    bool m_running = true;
    QTimer m_timer; // a member: no step can fall after the background has gone
};
