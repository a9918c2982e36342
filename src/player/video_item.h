#pragma once
// VideoItem: draws one PlayerController's video in the Qt Quick scene through
// mpv's OpenGL render API. It only draws (and styles subtitles, and keeps the
// screen awake while it shows a playing video); the controller plays.
//
// In QML:
//   PlayerController { id: player }
//   VideoItem {
//       anchors.fill: parent; controller: player
//       aspectRatio: 16 / 9                       // the page's frame ratio
//       subtitleColor: settings.subtitle.color    // full-screen pages
//       subtitleSize: settings.subtitle.size
//       preview: true                             // previews: the fixed subtitle look instead
//   }
// A player with a video item holds its files until the item has drawn once
// (mpv draws nothing for a file loaded before its render context exists).
#include <QColor>
#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <memory>

class PlayerController;
class VideoRelay;

/// @brief The video view of a player: picture fitted on black, frame ratio set by the page.
class VideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerController *controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    /// Width over height of the picture; 0 or less keeps the stream's own ratio.
    Q_PROPERTY(double aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged FINAL)
    /// The fixed subtitle look of previews instead of the viewer's subtitle settings.
    Q_PROPERTY(bool preview READ preview WRITE setPreview NOTIFY previewChanged FINAL)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor WRITE setSubtitleColor NOTIFY subtitleColorChanged FINAL)
    Q_PROPERTY(int subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleSizeChanged FINAL)
    /// Room kept free above the bottom edge (the shown controls): subtitles are drawn above it.
    Q_PROPERTY(double subtitleLift READ subtitleLift WRITE setSubtitleLift NOTIFY subtitleLiftChanged FINAL)
    Q_PROPERTY(bool keepingScreenAwake READ keepingScreenAwake NOTIFY keepingScreenAwakeChanged FINAL)

public:
    static constexpr double kPreviewRatio = 16.0 / 9.0;

    explicit VideoItem(QQuickItem *parent = nullptr);
    ~VideoItem() override;

    Renderer *createRenderer() const override;

    PlayerController *controller() const { return m_controller; }
    void setController(PlayerController *controller);
    double aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(double ratio);
    bool preview() const { return m_preview; }
    void setPreview(bool preview);
    double subtitleLift() const { return m_subtitleLift; }
    void setSubtitleLift(double lift);
    QColor subtitleColor() const { return m_subtitleColor; }
    void setSubtitleColor(const QColor &color);
    int subtitleSize() const { return m_subtitleSize; }
    void setSubtitleSize(int size);
    bool keepingScreenAwake() const { return m_holdingWakeLock; }

    /// Pixel sizes handed to the player for the subtitle look at this item's height.
    struct SubtitleLook {
        QString color, backColor;
        double fontSize = 0, borderSize = 0, marginX = 0, marginY = 0;
    };
    SubtitleLook subtitleLook() const;

Q_SIGNALS:
    void controllerChanged();
    void aspectRatioChanged();
    void previewChanged();
    void subtitleLiftChanged();
    void subtitleColorChanged();
    void subtitleSizeChanged();
    void keepingScreenAwakeChanged();
    /// The first picture of the current item was drawn.
    void firstFrameRendered();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    friend class VideoRelay;
    friend class VideoRenderer;
    void pushSubtitleLook();
    void updateWakeLock();
    void onBackground();
    void onFrameRendered();

    QPointer<PlayerController> m_controller;
    QList<QMetaObject::Connection> m_controllerConnections;
    QMetaObject::Connection m_windowConnection;
    std::shared_ptr<VideoRelay> m_relay;
    std::shared_ptr<std::atomic_bool> m_wantFirstFrame = std::make_shared<std::atomic_bool>(false);
    double m_aspectRatio = kPreviewRatio;
    bool m_preview = false;
    double m_subtitleLift = 0;
    QColor m_subtitleColor = Qt::white;
    int m_subtitleSize = 35;
    bool m_holdingWakeLock = false;
};
