/*
 * Animates a microphone thrown into a bin and paints both from a few numbers: the two centres, the
 * angles, the opacity and the hidden flags. Value animations write those numbers and request a
 * repaint, and paintLayers reads them, either in the view or on an overlay of the window. Every
 * step of the throw goes through runNamed, whose start and stop callbacks pick the next one:
 * microphone up, microphone down while the bin rises and opens, then lid shut and bin down.
 * resetAnimations breaks the chain and restores the resting values.
 */
#include "chat/BucketImageView.h"

#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"

#include <QEasingCurve>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace {
constexpr QSizeF micSize { 25, 25 };
constexpr QPointF containerShift { 5, 200 };
} // namespace

// Paints the bin view's layers over the whole window while the chain runs.
class BucketStage : public QWidget {
public:
    BucketStage(BucketImageView* bucket, QWidget* window)
        : QWidget(window)
        , bucket(bucket)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The overlay is a child of the window, not of the bin view, so it can outlive the view
        // for a while.
        if (!bucket)
            return;
        QPainter painter(this);
        bucket->paintLayers(painter, bucket->mapTo(window(), QPointF(0, 0)));
    }

private:
    QPointer<BucketImageView> bucket;
};

BucketImageView::BucketImageView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setupLayers();
}

BucketImageView::~BucketImageView()
{
    // The window is the overlay's parent, so the view has to delete it itself. If the window went
    // first, the guarded pointer is already null.
    delete stage;
}

void BucketImageView::setupLayers()
{
    smallMicImage = ImageAssets::pixmap(QStringLiteral("mic_red"), micSize.toSize());
    lidImage = ImageAssets::pixmap(QStringLiteral("bucket_lid"));
    bodyImage = ImageAssets::pixmap(QStringLiteral("bucket_body"));
    micY = micSize.height() / 2;
    // The bin's centre rests 200 below the microphone's: 12.5 + 200 = 212.5.
    containerY = micSize.height() / 2 + containerShift.y();
}

void BucketImageView::setSmallMicImage(const QPixmap& image)
{
    smallMicImage = image;
    changed();
}

void BucketImageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The resting places, taken once.
    if (!micMidY) {
        micMidY = micSize.height() / 2;
        micOriginY = 0;
        bucketY = containerShift.y();
    }
}

void BucketImageView::changed()
{
    update();
    if (stage)
        stage->update();
}

void BucketImageView::showStage(bool on)
{
    // A view that is its own window has no larger surface to paint on, so it gets no overlay and
    // goes on painting itself.
    if (on && !stage && window() != this) {
        stage = new BucketStage(this, window());
        stage->show();
        stage->raise();
    } else if (!on && stage) {
        stage->deleteLater();
        stage = nullptr;
    }
    update();
}

void BucketImageView::paintEvent(QPaintEvent*)
{
    // While the overlay exists it draws the layers; painting here as well would show them twice.
    if (stage)
        return;
    QPainter painter(this);
    paintLayers(painter, QPointF(0, 0));
}

void BucketImageView::paintLayers(QPainter& painter, const QPointF& origin) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!containerHidden) {
        // containerY is a centre measured with the microphone's half height, so the resting 212.5
        // puts the bin's top at 200 and a raised 12.5 puts it at 0.
        const QPointF topLeft
            = origin + QPointF(containerShift.x(), containerY - micSize.height() / 2);
        painter.save();
        painter.translate(topLeft);
        if (!bodyImage.isNull())
            painter.drawPixmap(QPointF(0, lidImage.height() + 2), bodyImage);
        if (!lidImage.isNull()) {
            // The lid turns about a point below its left part, as a hinge would.
            const QPointF pivot(0.15 * lidImage.width(), 1.56 * lidImage.height());
            painter.translate(pivot);
            painter.rotate(lid);
            painter.translate(-pivot);
            painter.drawPixmap(QPointF(0, 0), lidImage);
        }
        painter.restore();
    }
    if (!micHidden && !smallMicImage.isNull()) {
        painter.save();
        painter.setOpacity(micOpacity);
        // The painter's origin moves to the microphone's centre, so the rotation turns it on the
        // spot and the picture spans -12.5 to 12.5 both ways.
        painter.translate(origin + QPointF(micSize.width() / 2, micY));
        painter.rotate(micAngle);
        painter.drawPixmap(QRectF(QPointF(-micSize.width() / 2, -micSize.height() / 2), micSize),
            smallMicImage, QRectF(smallMicImage.rect()));
        painter.restore();
    }
}

QVariantAnimation* BucketImageView::valueAnimation(
    qreal from, qreal to, int ms, std::function<void(qreal)> set)
{
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(ms);
    animation->setStartValue(from);
    animation->setEndValue(to);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, set](const QVariant& v) {
        set(v.toReal());
        changed();
    });
    return animation;
}

void BucketImageView::startMicBlinking()
{
    micHidden = false;
    stopMicBlinking();
    micOpacity = 1;
    changed();
    // Endless, so never while animations are instant (it would have no end to jump to).
    if (Animations::instant())
        return;
    auto* animation = valueAnimation(0, 1, 2000, [this](qreal v) { micOpacity = v; });
    // Opacity climbs from 0 to 1 in the first second and falls back to 0 in the next. The key at
    // 1.0 replaces the end value of 1 given above, so each loop begins where the last one ended.
    animation->setKeyValueAt(0.5, 0.0 + 1.0);
    animation->setKeyValueAt(1.0, 0.0);
    animation->setLoopCount(-1);
    animation->setProperty(animationNameKey.toUtf8().constData(), micAlphaAnimationName);
    blink = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void BucketImageView::stopMicBlinking()
{
    if (blink)
        blink->stop();
    blink = nullptr;
    micOpacity = 1;
}

void BucketImageView::resetAnimations()
{
    stopMicBlinking();
    for (const QPointer<QAbstractAnimation>& a : std::as_const(chain))
        if (a)
            a->stop(); // stopped unfinished: the chain goes no further
    chain.clear();
    micY = micMidY.value_or(micSize.height() / 2);
    micAngle = 0;
    lid = 0;
    containerY = micSize.height() / 2 + containerShift.y();
    micHidden = false;
    containerHidden = true;
    showStage(false);
    changed();
}

QList<QAbstractAnimation*> BucketImageView::runningAnimations() const
{
    QList<QAbstractAnimation*> out;
    for (const QPointer<QAbstractAnimation>& a : chain)
        if (a && a->state() == QAbstractAnimation::Running)
            out << a.data();
    return out;
}

void BucketImageView::runNamed(const QString& name, QAbstractAnimation* animation)
{
    if (!name.isEmpty())
        animation->setProperty(animationNameKey.toUtf8().constData(), name);
    // The step is recorded so that resetAnimations can stop it. The start callback runs before the
    // step itself: even if a step completes at once, the bin has been sent up before the end of
    // the microphone's fall closes the lid and lowers it.
    chain << animation;
    animationDidStart(name);
    Animations::run(animation, [this, name] { animationDidStop(name, true); });
}

void BucketImageView::animateBucketAndMic()
{
    showStage(true);
    const qreal mid = micMidY.value_or(micSize.height() / 2);
    auto* group = new QParallelAnimationGroup(this);
    // From a resting centre of 12.5 the microphone climbs to 12.5 - 150 = -137.5, well above the
    // view, which is why the overlay has to be up first.
    QVariantAnimation* rise
        = valueAnimation(micY, mid - micUpAnimationHeight, 600, [this](qreal v) { micY = v; });
    rise->setEasingCurve(QEasingCurve::InQuad);
    QVariantAnimation* spin = valueAnimation(0, 360, 600, [this](qreal v) { micAngle = v; });
    // The first third of the eased progress makes a half turn, and the other two make a quarter
    // turn each.
    spin->setKeyValueAt(1.0 / 3, 180.0);
    spin->setKeyValueAt(2.0 / 3, 270.0);
    spin->setEasingCurve(QEasingCurve::OutQuad);
    group->addAnimation(rise);
    group->addAnimation(spin);
    runNamed(micUpAnimationName, group);
}

void BucketImageView::animateMicDown()
{
    QVariantAnimation* fall = valueAnimation(
        micY, micMidY.value_or(micSize.height() / 2), 600, [this](qreal v) { micY = v; });
    fall->setEasingCurve(QEasingCurve::InQuad);
    runNamed(micDownAnimationName, fall);
}

void BucketImageView::animateBucketUp()
{
    // The rise lasts 600 ms, the same as the microphone's fall, and ends at the microphone's
    // resting height, so the two meet there.
    QVariantAnimation* rise = valueAnimation(containerY, micMidY.value_or(micSize.height() / 2),
        600, [this](qreal v) { containerY = v; });
    rise->setEasingCurve(QEasingCurve::OutQuad);
    runNamed(bucketUpAnimationName, rise);
}

void BucketImageView::openLid()
{
    // A negative angle turns the lid anticlockwise, lifting its right side. The step has no name,
    // so neither callback matches it and it starts nothing further.
    QVariantAnimation* open = valueAnimation(0, -60, 400, [this](qreal v) { lid = v; });
    open->setEasingCurve(QEasingCurve::InOutQuad);
    runNamed(QString(), open);
}

void BucketImageView::closeLid()
{
    QVariantAnimation* close = valueAnimation(-60, 0, 400, [this](qreal v) { lid = v; });
    close->setEasingCurve(QEasingCurve::InOutQuad);
    runNamed(QString(), close);
}

void BucketImageView::animateBucketDown()
{
    auto* delayed = new QSequentialAnimationGroup(this);
    delayed->addPause(400); // until the lid has closed
    // The bin sinks 100 from its raised place, for example from 12.5 to 112.5, and is hidden there
    // rather than at its resting 212.5.
    QVariantAnimation* down = valueAnimation(containerY,
        micMidY.value_or(micSize.height() / 2) + 100, 600, [this](qreal v) { containerY = v; });
    down->setEasingCurve(QEasingCurve::OutQuad);
    // Its start is read when the drive begins, not when it is scheduled.
    connect(delayed, &QSequentialAnimationGroup::currentAnimationChanged, this,
        [this, down](QAbstractAnimation* now) {
            if (now == down)
                down->setStartValue(containerY);
        });
    delayed->addAnimation(down);
    runNamed(bucketDownAnimationName, delayed);
}

void BucketImageView::animationDidStart(const QString& name)
{
    if (name == micDownAnimationName) {
        animateBucketUp();
    } else if (name == bucketUpAnimationName) {
        // The bin becomes visible only as it starts to rise; the lid opens in 400 ms, before the
        // 600 ms rise is over.
        containerHidden = false;
        changed();
        openLid();
    }
}

void BucketImageView::animationDidStop(const QString& name, bool finished)
{
    if (!finished)
        return;
    if (name == micUpAnimationName) {
        animateMicDown();
    } else if (name == micDownAnimationName) {
        micHidden = true;
        changed();
        // Both steps start together; the pause at the head of the second one lasts as long as the
        // lid takes to close.
        closeLid();
        animateBucketDown();
    } else if (name == bucketDownAnimationName) {
        containerHidden = true;
        // The overlay goes before the delegate is told, so the delegate finds the throw already
        // over.
        showStage(false);
        if (animationDelegate)
            animationDelegate->animationFinished();
    }
}
