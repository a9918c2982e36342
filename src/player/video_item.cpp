#include "player/video_item.h"

#include "helpers/logging.h"
#include "player/player_controller.h"
#include "player/screen_wake_lock.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <mpv/render_gl.h>

/// Lives on the UI thread for as long as the item or its renderer needs it, so
/// the render thread and mpv's threads can reach the item after it is gone.
class VideoRelay : public QObject {
public:
    explicit VideoRelay(VideoItem *item)
        : m_item(item)
    {
    }
    // Called by mpv from threads of its own choosing, where neither the item nor mpv's API may be
    // touched. It therefore only queues a call, and the item is looked up when that call runs on
    // the UI thread.
    void requestUpdate()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_item)
                    m_item->update();
            },
            Qt::QueuedConnection);
    }
    void contextReady(PlayerController *controller)
    {
        QMetaObject::invokeMethod(
            this,
            [this, c = QPointer<PlayerController>(controller)] {
                // The item may have been given another controller while this call was queued; only
                // the controller still set is told that its output is ready.
                if (m_item && c && m_item->m_controller == c)
                    c->videoOutputReady();
            },
            Qt::QueuedConnection);
    }
    void frameRendered()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_item)
                    m_item->onFrameRendered();
            },
            Qt::QueuedConnection);
    }
    // The guarded pointer would clear itself only in the QObject destructor, after the VideoItem
    // part is gone. Calling this first in ~VideoItem() makes queued calls find null from then on.
    void forget() { m_item = nullptr; }

private:
    QPointer<VideoItem> m_item;
};

namespace {
void *procAddress(void *, const char *name)
{
    // mpv looks up its OpenGL functions through this while the render context is being created, so
    // the scene's context has to be current; without one the lookup answers null.
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

std::shared_ptr<VideoRelay> makeRelay(VideoItem *item)
{
    // Deleted on the UI thread, whichever thread lets go last.
    return std::shared_ptr<VideoRelay>(new VideoRelay(item), [](VideoRelay *r) { r->deleteLater(); });
}
} // namespace

/// Render thread only: owns the mpv render context of one player.
class VideoRenderer : public QQuickFramebufferObject::Renderer {
public:
    explicit VideoRenderer(std::shared_ptr<VideoRelay> relay)
        : m_relay(std::move(relay))
    {
    }
    ~VideoRenderer() override { freeContext(); }

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override
    {
        return new QOpenGLFramebufferObject(size);
    }

    void synchronize(QQuickFramebufferObject *item) override
    {
        // The UI thread is blocked here: the item may be read.
        auto *video = static_cast<VideoItem *>(item);
        m_window = video->window();
        // Shares the flag itself, not its value, so the renderer sees later changes made by the
        // item without another synchronize().
        m_wantFirstFrame = video->m_wantFirstFrame;
        PlayerController *controller = video->m_controller.data();
        MpvHandle handle = controller ? controller->handle() : MpvHandle();
        // Catches a new controller as well as the same controller with a different player. The old
        // context belongs to the old handle and has to go before m_handle is overwritten. With no
        // controller both end up null and render() paints black.
        if (handle != m_handle || controller != m_controller) {
            freeContext();
            m_handle = std::move(handle);
            m_controller = controller;
        }
    }

    void render() override
    {
        QOpenGLFramebufferObject *fbo = framebufferObject();
        if (!m_context && m_handle)
            createContext();
        if (!m_context) {
            // Nothing to draw yet: black.
            QOpenGLContext::currentContext()->functions()->glClearColor(0, 0, 0, 1);
            QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        const uint64_t flags = mpv_render_context_update(m_context);
        mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        int flipY = 0;
        // Never wait here for a picture's time: this is the scene's render thread
        // (the player announces each picture when it is due, see the controller).
        int blockForTargetTime = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(m_context, params);
        if (m_window)
            QQuickOpenGLUtils::resetOpenGLState();
        if ((flags & MPV_RENDER_UPDATE_FRAME) && m_wantFirstFrame && m_wantFirstFrame->exchange(false))
            m_relay->frameRendered();
    }

private:
    void createContext()
    {
        mpv_opengl_init_params gl{procAddress, nullptr};
        int advanced = 0; // left off: no update() duty on every callback, no deadlock risk
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                                     {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&m_context, m_handle.get(), params) < 0) {
            qCWarning(lcPlayer) << "video output could not be created";
            m_context = nullptr;
            // Without a handle, render() stops trying and paints black. The next synchronize()
            // sees the item's handle differ from this empty one and takes it again, which allows
            // another attempt.
            m_handle.reset();
            return;
        }
        // mpv gets a bare pointer, which does not keep the relay alive. That holds because m_relay
        // lives as long as this renderer and freeContext() removes the callback first.
        mpv_render_context_set_update_callback(
            m_context, [](void *ctx) { static_cast<VideoRelay *>(ctx)->requestUpdate(); }, m_relay.get());
        // Sent only after the context exists, because mpv shows no video for a file loaded
        // earlier.
        m_relay->contextReady(m_controller);
    }

    void freeContext()
    {
        if (m_context) {
            // Freed here, on the render thread, and before this renderer lets
            // go of the player (the player must outlive its render context).
            mpv_render_context_set_update_callback(m_context, nullptr, nullptr);
            mpv_render_context_free(m_context);
            m_context = nullptr;
        }
        // Last, so the handle is held until the context is gone. When there was no context, this
        // is all that happens.
        m_handle.reset();
    }

    std::shared_ptr<VideoRelay> m_relay;
    std::shared_ptr<std::atomic_bool> m_wantFirstFrame;
    QQuickWindow *m_window = nullptr;
    MpvHandle m_handle;
    PlayerController *m_controller = nullptr; // compared, never used on this thread
    mpv_render_context *m_context = nullptr;
};

VideoItem::VideoItem(QQuickItem *parent)
    : QQuickFramebufferObject(parent)
    , m_relay(makeRelay(this))
{
    // Only hidden and suspended count. An application that merely loses the focus becomes inactive
    // and goes on playing.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
            onBackground();
    });
}

VideoItem::~VideoItem()
{
    m_relay->forget();
    // Gives the claim back directly; updateWakeLock() would look at the window and emit a signal
    // from an item that is being destroyed.
    if (m_holdingWakeLock)
        ScreenWakeLock::instance().release();
    if (m_controller)
        m_controller->detachVideoOutput();
}

QQuickFramebufferObject::Renderer *VideoItem::createRenderer() const { return new VideoRenderer(m_relay); }

void VideoItem::setController(PlayerController *controller)
{
    if (m_controller == controller)
        return;
    // Must come before the switch: signals of the old controller would otherwise still set the
    // first-frame flag, and its destruction would clear the pointer to the new one.
    for (const auto &c : std::as_const(m_controllerConnections))
        disconnect(c);
    m_controllerConnections.clear();
    if (m_controller)
        m_controller->detachVideoOutput();
    m_controller = controller;
    if (m_controller) {
        // The output is announced before anything else is passed on, so the controller knows that
        // a view is coming and can hold its files until contextReady() reports back.
        m_controller->attachVideoOutput();
        m_controllerConnections << connect(m_controller, &PlayerController::playingChanged, this,
                                           &VideoItem::updateWakeLock)
                                << connect(m_controller, &PlayerController::disposed, this, &QQuickItem::update)
                                << connect(m_controller, &PlayerController::fileStarted, this,
                                           [this] { m_wantFirstFrame->store(true); })
                                << connect(m_controller, &QObject::destroyed, this, [this] {
                                       // When destroyed arrives, the PlayerController part is
                                       // already gone and must not be called. With the pointer
                                       // null, updateWakeLock() gives up the claim without asking
                                       // playing(), and update() lets the renderer drop its
                                       // context and handle.
                                       m_controller = nullptr;
                                       updateWakeLock();
                                       update();
                                   });
        // The setters pass on only changes and skip a missing controller, so a new one is given
        // the present values here.
        m_controller->setAspectRatio(m_aspectRatio);
        pushSubtitleLook();
    }
    updateWakeLock();
    update();
    Q_EMIT controllerChanged();
}

void VideoItem::setAspectRatio(double ratio)
{
    if (qFuzzyCompare(m_aspectRatio, ratio))
        return;
    m_aspectRatio = ratio;
    if (m_controller)
        m_controller->setAspectRatio(ratio);
    Q_EMIT aspectRatioChanged();
}

void VideoItem::setPreview(bool preview)
{
    if (m_preview == preview)
        return;
    m_preview = preview;
    pushSubtitleLook();
    Q_EMIT previewChanged();
}

void VideoItem::setSubtitleColor(const QColor &color)
{
    if (m_subtitleColor == color)
        return;
    m_subtitleColor = color;
    pushSubtitleLook();
    Q_EMIT subtitleColorChanged();
}

void VideoItem::setSubtitleSize(int size)
{
    // The settings let the size run down to nothing; the player needs a readable size.
    size = std::max(1, size);
    if (m_subtitleSize == size)
        return;
    m_subtitleSize = size;
    pushSubtitleLook();
    Q_EMIT subtitleSizeChanged();
}

void VideoItem::setSubtitleLift(double lift)
{
    lift = std::max(0.0, lift);
    if (m_subtitleLift == lift)
        return;
    m_subtitleLift = lift;
    pushSubtitleLook();
    Q_EMIT subtitleLiftChanged();
}

VideoItem::SubtitleLook VideoItem::subtitleLook() const
{
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double heightPx = std::max(1.0, height() * dpr);
    // Margins are given to the player in units of a 720-line frame.
    const double toFrameUnits = 720.0 / heightPx;
    SubtitleLook look;
    const auto argb = [](const QColor &c) { return c.name(QColor::HexArgb).toUpper(); };
    if (m_preview) {
        look.color = argb(Qt::white);
        look.fontSize = 32 * dpr;
        look.backColor = QStringLiteral("#AA000000");
        look.borderSize = 0;
    } else {
        look.color = argb(m_subtitleColor);
        look.fontSize = m_subtitleSize * dpr;
        look.backColor = QStringLiteral("#00000000");
        look.borderSize = 2 * dpr * toFrameUnits;
    }
    look.marginX = 16 * dpr * toFrameUnits;
    look.marginY = (24 + m_subtitleLift) * dpr * toFrameUnits;
    return look;
}

void VideoItem::pushSubtitleLook()
{
    if (!m_controller)
        return;
    const SubtitleLook look = subtitleLook();
    m_controller->setSubtitleStyle(look.color, look.fontSize, look.backColor, look.borderSize, look.marginX,
                                   look.marginY);
}

void VideoItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickFramebufferObject::geometryChange(newGeometry, oldGeometry);
    // Only the height enters subtitleLook(); a change of width or position needs no new style.
    if (newGeometry.height() != oldGeometry.height())
        pushSubtitleLook();
}

void VideoItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickFramebufferObject::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The item may move between windows, and the old one must no longer pause or release on
        // its behalf. On the first call the connection is empty and this does nothing.
        disconnect(m_windowConnection);
        if (value.window) {
            m_windowConnection
                = connect(value.window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) {
                      if (v == QWindow::Minimized || v == QWindow::Hidden)
                          onBackground();
                      updateWakeLock();
                  });
            // Until now subtitleLook() assumed a pixel ratio of 1; the window brings the real one.
            pushSubtitleLook();
        }
        updateWakeLock();
    } else if (change == ItemVisibleHasChanged) {
        updateWakeLock();
    }
}

void VideoItem::onBackground()
{
    // Paused, and left paused when the viewer comes back.
    if (m_controller && isVisible() && m_controller->playing())
        m_controller->pause();
}

void VideoItem::updateWakeLock()
{
    // Item and window are tested separately, since a visible item can sit in a hidden or minimised
    // window.
    const bool shown = isVisible() && window() && window()->isVisible() && window()->visibility() != QWindow::Minimized;
    const bool want = shown && m_controller && m_controller->playing();
    // Each item holds at most one claim, and only a change goes further. Callers may therefore
    // call this as often as they like without unbalancing the shared count.
    if (want == m_holdingWakeLock)
        return;
    m_holdingWakeLock = want;
    if (want)
        ScreenWakeLock::instance().acquire();
    else
        ScreenWakeLock::instance().release();
    Q_EMIT keepingScreenAwakeChanged();
}

// Runs from the relay's queued call, so the signal leaves on the UI thread shortly after the frame
// was drawn.
void VideoItem::onFrameRendered() { Q_EMIT firstFrameRendered(); }
