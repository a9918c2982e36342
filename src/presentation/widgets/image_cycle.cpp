/*
 * Moves an index through the pictures that remain after filtering, one step per timer tick.
 * Changing the list or the running flag goes through updateTimer(), which runs the timer only when
 * there is something to turn.
 */
#include "presentation/widgets/image_cycle.h"

#include "helpers/detail_values.h"

ImageCycle::ImageCycle(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ImageCycle::advance);
}

void ImageCycle::setImages(const QStringList &images)
{
    if (images == m_images)
        return;
    m_images = images;
    m_shown = detailvalues::pictures(images);
    m_index = 0;
    Q_EMIT imagesChanged();
    Q_EMIT indexChanged(); // the first picture may be another one
    // Starting a timer that already runs restarts it, so the first picture of a new list gets a
    // full interval.
    updateTimer();
}

void ImageCycle::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    updateTimer();
}

void ImageCycle::setInterval(int ms)
{
    if (ms == m_timer.interval())
        return;
    m_timer.setInterval(ms);
    Q_EMIT intervalChanged();
}

void ImageCycle::advance()
{
    if (m_shown.size() < 2)
        return;
    // Wraps round after the last picture: with three pictures the index goes 0, 1, 2, 0.
    m_index = (m_index + 1) % int(m_shown.size());
    Q_EMIT indexChanged();
}

void ImageCycle::updateTimer()
{
    // A single picture never changes: no turn to run.
    if (m_running && m_shown.size() > 1)
        m_timer.start();
    else
        m_timer.stop();
}
