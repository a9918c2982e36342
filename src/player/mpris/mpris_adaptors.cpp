#include "player/mpris/mpris_adaptors.h"

#include "player/mpris/mpris_service.h"

#include <QGuiApplication>

MprisRootAdaptor::MprisRootAdaptor(MprisService &service, QObject *busObject)
    : QDBusAbstractAdaptor(busObject)
    , m_service(service)
{
}

QString MprisRootAdaptor::identity() const { return QGuiApplication::applicationDisplayName(); }

QString MprisRootAdaptor::desktopEntry() const { return QGuiApplication::desktopFileName(); }

void MprisRootAdaptor::Raise() { m_service.raise(); }

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService &service, QObject *busObject)
    : QDBusAbstractAdaptor(busObject)
    , m_service(service)
{
}

QString MprisPlayerAdaptor::playbackStatus() const { return m_service.playbackStatus(); }

QVariantMap MprisPlayerAdaptor::metadata() const { return m_service.metadata(); }

double MprisPlayerAdaptor::volume() const { return m_service.volume(); }

void MprisPlayerAdaptor::setVolume(double volume) { m_service.setVolume(volume); }

qlonglong MprisPlayerAdaptor::position() const { return m_service.position(); }

bool MprisPlayerAdaptor::canGoNext() const { return m_service.canGoNext(); }

bool MprisPlayerAdaptor::canGoPrevious() const { return m_service.canGoPrevious(); }

bool MprisPlayerAdaptor::canPlay() const { return m_service.canPlay(); }

bool MprisPlayerAdaptor::canSeek() const { return m_service.canSeek(); }

void MprisPlayerAdaptor::Next() { m_service.next(); }

void MprisPlayerAdaptor::Previous() { m_service.previous(); }

void MprisPlayerAdaptor::Pause() { m_service.pause(); }

void MprisPlayerAdaptor::PlayPause() { m_service.playPause(); }

void MprisPlayerAdaptor::Stop() { m_service.stop(); }

void MprisPlayerAdaptor::Play() { m_service.play(); }

void MprisPlayerAdaptor::Seek(qlonglong offset) { m_service.seekBy(offset); }

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &trackId, qlonglong position)
{
    m_service.setPosition(trackId, position);
}
