#pragma once
// Where a frame's time goes, from the scene graph's own timing lines: on the UI thread
// polish, animations and the wait for the render thread to take the frame (it syncs
// only once the frame before is drawn); on the render thread the frame itself. A
// stall that is all wait is the frame being drawn, not the screen's own work.
#include "bench_support.h"

#include <QByteArray>
#include <QtGlobal>
#include <QRegularExpression>
#include <QString>
#include <mutex>

namespace bench {
struct FrameTimes {
    double polish = 0, animations = 0, waitForRender = 0, renderFrame = 0;
    double renderTotal = 0;
    int renderCount = 0;
    double renderMean() const { return renderCount > 0 ? renderTotal / renderCount : 0; }
};

namespace detail {
// Written by the UI and the render thread.
inline FrameTimes g_frames;
inline std::mutex g_framesMutex;
inline QtMessageHandler g_previousHandler = nullptr;

inline void readFrameTimes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    if (!category.startsWith(QLatin1String("qt.scenegraph.time."))) {
        if (g_previousHandler)
            g_previousHandler(type, context, message);
        return;
    }
    // The other timing lines (the renderer's, the textures') are not needed here.
    if (category != QLatin1String("qt.scenegraph.time.renderloop"))
        return;
    static const QRegularExpression prepared(
        QStringLiteral("polish=(\\d+) ms, lock=\\d+ ms, blockedForSync=(\\d+) ms, animations=(\\d+) ms"));
    static const QRegularExpression rendered(QStringLiteral("frame rendered in (\\d+)ms"));
    const std::lock_guard lock(g_framesMutex);
    if (const auto m = prepared.match(message); m.hasMatch()) {
        g_frames.polish = std::max(g_frames.polish, m.captured(1).toDouble());
        g_frames.waitForRender = std::max(g_frames.waitForRender, m.captured(2).toDouble());
        g_frames.animations = std::max(g_frames.animations, m.captured(3).toDouble());
    } else if (const auto r = rendered.match(message); r.hasMatch()) {
        g_frames.renderFrame = std::max(g_frames.renderFrame, r.captured(1).toDouble());
        g_frames.renderTotal += r.captured(1).toDouble();
        ++g_frames.renderCount;
    }
}
} // namespace detail

/// Asks the scene graph for its timing lines and reads them. Call after setting the
/// benchmark's own logging rules and before the application is made (the scene graph
/// reads QSG_RENDER_TIMING once, at start).
inline void listenToFrameTimes()
{
    qputenv("QSG_RENDER_TIMING", "1");
    qputenv("QT_LOGGING_RULES", qgetenv("QT_LOGGING_RULES") + "\nqt.scenegraph.time.renderloop.debug=true");
    detail::g_previousHandler = qInstallMessageHandler(detail::readFrameTimes);
}

inline void resetFrames()
{
    const std::lock_guard lock(detail::g_framesMutex);
    detail::g_frames = FrameTimes{};
}

inline FrameTimes framesSoFar()
{
    const std::lock_guard lock(detail::g_framesMutex);
    return detail::g_frames;
}

inline void frameLines(const char *phase, const FrameTimes &t)
{
    const auto what = [phase](const char *part) {
        return QStringLiteral("  %1: %2").arg(QLatin1String(phase), QLatin1String(part)).toUtf8();
    };
    line(what("longest polish (UI thread)").constData(), t.polish, "ms", "(reference)", true);
    line(what("longest animation step (UI thread)").constData(), t.animations, "ms", "(reference)", true);
    line(what("longest UI wait for the render thread").constData(), t.waitForRender, "ms", "(reference)", true);
    line(what("longest frame of the render thread").constData(), t.renderFrame, "ms", "(reference)", true);
    line(what("mean frame of the render thread").constData(), t.renderMean(), "ms", "(reference)", true);
}
} // namespace bench
