#pragma once

#include "chat/core/AnimationFinishedDelegate.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <optional>

class QAbstractAnimation;
#include <QVariantAnimation>

// The recording strip's blinking microphone and the bin that swallows it on a cancel:
// the microphone flies up and spins, the bin rises, opens its lid, takes it, closes and
// drives down. Each step starts the next from the named start and stop callbacks. The
// flight leaves the view's bounds, so while it runs it is painted on an overlay of the
// window.
class BucketImageView : public QWidget {
    Q_OBJECT
public:
    static inline const QString animationNameKey = QStringLiteral("animation_name");
    static inline const QString micUpAnimationName = QStringLiteral("mic_up_animation");
    static inline const QString micDownAnimationName = QStringLiteral("mic_down_animation");
    static inline const QString bucketUpAnimationName = QStringLiteral("bucket_up_animation");
    static inline const QString bucketDownAnimationName
        = QStringLiteral("bucket_drive_down_animation");
    static inline const QString micAlphaAnimationName = QStringLiteral("mic_alpha_animation");
    static constexpr qreal micUpAnimationHeight = 150;
    static constexpr int micYOffsetFromBase = 7;

    explicit BucketImageView(const QRect& frame, QWidget* parent = nullptr);
    ~BucketImageView() override;

    void setAnimationDelegate(AnimationFinishedDelegate* delegate) { animationDelegate = delegate; }
    void setSmallMicImage(const QPixmap& image);

    void startMicBlinking();
    void stopMicBlinking();
    void resetAnimations();
    void animateBucketAndMic();

    // The layers as they stand (for tests and the picture gallery).
    bool isMicHidden() const { return micHidden; }
    bool isContainerHidden() const { return containerHidden; }
    bool isBlinking() const { return blink != nullptr; }
    qreal micCenterY() const { return micY; }
    qreal containerCenterY() const { return containerY; }
    qreal lidAngle() const { return lid; }
    // The running steps of the chain (a test or the gallery moves them on).
    QList<QAbstractAnimation*> runningAnimations() const;

    void animationDidStart(const QString& name);
    void animationDidStop(const QString& name, bool finished);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupLayers();
    void animateMicDown();
    void animateBucketUp();
    void openLid();
    void closeLid();
    void animateBucketDown();
    void runNamed(const QString& name, QAbstractAnimation* animation);
    QVariantAnimation* valueAnimation(qreal from, qreal to, int ms, std::function<void(qreal)> set);
    void paintLayers(QPainter& painter, const QPointF& origin) const;
    void showStage(bool on);
    void changed();

    friend class BucketStage;

    QPixmap smallMicImage;
    QPixmap lidImage;
    QPixmap bodyImage;
    AnimationFinishedDelegate* animationDelegate = nullptr;
    // Layer state: centres in the view's coordinates.
    qreal micY = 12.5;
    qreal micAngle = 0;
    qreal micOpacity = 1;
    bool micHidden = false;
    qreal containerY = 212.5;
    bool containerHidden = true;
    qreal lid = 0; // degrees
    std::optional<qreal> micMidY;
    std::optional<qreal> micOriginY;
    std::optional<qreal> bucketY;
    QPointer<QVariantAnimation> blink;
    QList<QPointer<QAbstractAnimation>> chain;
    QPointer<QWidget> stage;
};
