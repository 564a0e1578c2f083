/*
 * Runs the recording strip through one hold of the button: touch down shows the strip and starts a
 * one-second ticker, drags move the hint and button together, and the touch ends in a finish, a
 * swipe cancel or an outside cancel. Each ending drops a pending start callback, animates the
 * button back and resets the count before its last report to the delegate. With sound on, the
 * delegate hears of the start only once the start sound has ended. The bin animation after a
 * longer swipe reports back through animationFinished, which passes the end on to the delegate.
 */
#include "chat/RecordView.h"

#include "app/ThemeManager.h"
#include "app/core/NumberText.h"
#include "chat/AudioPlayer.h"
#include "chat/BucketImageView.h"
#include "chat/RecordButton.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QVariantAnimation>

RecordView::RecordView(QWidget* parent)
    : QWidget(parent)
{
    setup();
}

RecordView::~RecordView()
{
    // The pending tick calls back into this strip, so it must not outlive it.
    ticker.cancel();
}

void RecordView::setup()
{
    // Has no parent yet; adding it to the timer row below hands ownership to timerStack.
    bucket = new BucketImageView(QRect(QPoint(0, 0), size()));
    bucket->setAnimationDelegate(this);
    bucket->setFixedSize(20, 20);

    timerStack = new QWidget(this);
    auto* timerRow = new QHBoxLayout(timerStack);
    timerRow->setContentsMargins(0, 0, 0, 0);
    timerRow->setSpacing(5);
    timer = new QLabel(QStringLiteral("00:00"));
    QFont small = font();
    small.setPointSizeF(12 * 0.75); // 12 points of the phone
    small.setPixelSize(12);
    timer->setFont(small);
    timerRow->addWidget(bucket);
    timerRow->addWidget(timer);
    timerStack->hide();

    slideStack = new QWidget(this);
    auto* slideRow = new QHBoxLayout(slideStack);
    slideRow->setContentsMargins(0, 0, 0, 0);
    slideRow->setSpacing(4);
    arrow = new QLabel;
    arrow->setFixedSize(15, 15);
    arrow->setScaledContents(true);
    arrow->setPixmap(
        ImageAssets::tinted(ImageAssets::pixmap(QStringLiteral("arrow"), { 15, 15 }), Qt::black));
    slide = new QLabel(QStringLiteral("Slide To Cancel"));
    slide->setFont(small);
    slideRow->addWidget(arrow);
    slideRow->addWidget(slide);
    slideStack->hide();

    // The resting transform of a held button; with the default scale both axes are doubled. Drags
    // are built on top of it.
    mTransform = QTransform::fromScale(buttonTransformScale, buttonTransformScale);
    sounds = new AudioPlayer(this);
}

void RecordView::setDelegate(QObject* owner, RecordViewDelegate* delegate)
{
    delegateOwner = owner;
    recordDelegate = delegate;
}

RecordViewDelegate* RecordView::target() const
{
    // The delegate is a plain pointer, so the guarded owner stands for its lifetime: once the
    // owner is destroyed this yields nullptr and reports are dropped.
    return delegateOwner ? recordDelegate : nullptr;
}

void RecordView::setSlideToCancelText(const QString& text)
{
    slide->setText(text);
    layoutStacks();
}

void RecordView::setSlideToCancelTextColor(const QColor& colour)
{
    QPalette p = slide->palette();
    p.setColor(QPalette::WindowText, colour);
    slide->setPalette(p);
}

void RecordView::setSlideToCancelArrowImage(const QPixmap& image)
{
    arrow->setPixmap(image);
}

void RecordView::setSmallMicImage(const QPixmap& image)
{
    bucket->setSmallMicImage(image);
}

void RecordView::setDurationTimerColor(const QColor& colour)
{
    QPalette p = timer->palette();
    p.setColor(QPalette::WindowText, colour);
    timer->setPalette(p);
}

void RecordView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutStacks();
}

void RecordView::layoutStacks()
{
    timerStack->adjustSize();
    slideStack->adjustSize();
    timerStack->move(0, (height() - timerStack->height()) / 2);
    const int restX = width() - slideStack->width();
    // A drag shifts the hint left of its resting place. In a strip 300 wide with a hint 120 wide
    // it rests at 180, and a shift of -50 puts it at 130.
    slideStack->move(restX + int(hintX), (height() - slideStack->height()) / 2);
}

void RecordView::onTouchDown(RecordButton* recordButton)
{
    isSwiped = false;
    showRecordingStrip(recordButton);
    if (isSoundEnabled) {
        sounds->playSound(RecordSound::start);
        // The sound may end after the strip is gone, so the callback checks the strip first and
        // then asks for the delegate afresh.
        const QPointer<RecordView> self(this);
        sounds->didFinishPlaying = [self](bool) {
            if (self && self->target())
                self->target()->onStart();
        };
    } else if (RecordViewDelegate* d = target()) {
        d->onStart();
    }
}

void RecordView::showRecordingStrip(RecordButton* recordButton)
{
    // A tick left from an earlier hold would otherwise count alongside the new one.
    ticker.cancel();
    timer->setText(NumberText::localized(QStringLiteral("00:00")));
    seconds = 0;
    const QPointer<RecordView> self(this);
    ticker = Clock::shared().schedule(1000, this, [this] { updateDuration(); });
    hintX = 0;
    layoutStacks();
    if (recordButton) {
        recordButton->setButtonTransform(QTransform());
        auto* grow = new QVariantAnimation(recordButton);
        grow->setDuration(200);
        grow->setStartValue(1.0);
        grow->setEndValue(buttonTransformScale);
        const QPointer<RecordButton> button(recordButton);
        connect(grow, &QVariantAnimation::valueChanged, recordButton, [button](const QVariant& v) {
            if (button)
                button->setButtonTransform(QTransform::fromScale(v.toReal(), v.toReal()));
        });
        // The end sets the exact held transform, whatever value the last animation step left.
        Animations::run(grow, [button, this] {
            if (button)
                button->setButtonTransform(mTransform);
        });
    }
    slideStack->show();
    timerStack->show();
    timer->show();
    bucket->show();
    bucket->resetAnimations();
    bucket->startMicBlinking();
}

void RecordView::updateDuration()
{
    // Each tick books the next one, so cancelling the current handle is enough to stop the count.
    ticker = Clock::shared().schedule(1000, this, [this] { updateDuration(); });
    seconds += 1;
    timer->setText(ThemeManager::formatMinutesSeconds(seconds));
}

void RecordView::touchMoved(RecordButton* recordButton, const Pan& gesture)
{
    // After a swipe has cancelled the recording, the rest of the same drag must not move the
    // button or cancel again; the next touch down clears the flag.
    if (isSwiped)
        return;
    if (gesture.state != Pan::State::changed || gesture.translationX >= 0)
        return;
    // Translation is applied inside the scale, so it is divided by the scale first. A drag of -60
    // at scale 2 becomes -30 here and shows as 60 pixels to the left.
    if (recordButton)
        recordButton->setButtonTransform(
            QTransform(mTransform).translate(gesture.translationX / buttonTransformScale, 0));
    hintX = gesture.translationX;
    layoutStacks();
    // The hint has reached the timer (shifted right by offset); a fast drag that jumps
    // past it counts as well.
    const QRect shiftedTimer = timerStack->geometry().translated(int(offset), 0);
    // A timer stack 60 wide at x 0 has its right edge at 59; with the default offset of 20 the
    // cancel fires once the hint's left edge is at 79 or less.
    if (slideStack->geometry().left() <= shiftedTimer.right())
        onSwipe(recordButton);
}

// Blends from wherever the button is now to its normal size and place. From scale 2 and shift -60,
// the halfway point is scale 1.5 and shift -30.
void RecordView::returnButton(RecordButton* recordButton)
{
    if (!recordButton)
        return;
    const QTransform from = recordButton->buttonTransform();
    auto* back = new QVariantAnimation(recordButton);
    back->setDuration(300);
    back->setEasingCurve(QEasingCurve::OutQuad);
    back->setStartValue(0.0);
    back->setEndValue(1.0);
    const QPointer<RecordButton> button(recordButton);
    connect(
        back, &QVariantAnimation::valueChanged, recordButton, [button, from](const QVariant& v) {
            if (!button)
                return;
            const qreal t = v.toReal();
            const qreal scale = from.m11() + (1 - from.m11()) * t;
            button->setButtonTransform(QTransform(scale, 0, 0, scale, from.dx() * (1 - t), 0));
        });
    Animations::run(back, [button] {
        if (button)
            button->setButtonTransform(QTransform());
    });
}

void RecordView::onSwipe(RecordButton* recordButton)
{
    isSwiped = true;
    // An onStart still waiting for the start sound is dropped.
    sounds->didFinishPlaying = nullptr;
    returnButton(recordButton);
    slideStack->hide();
    timer->hide();
    // Moves nothing by itself; the hint is already hidden and the next layout uses the new value.
    hintX = 0;
    // Must be read before resetDuration sets the count to zero.
    const bool shortOne = seconds < 1;
    resetDuration();
    // Told of the cancel before the bin has finished (or at once for a short one).
    if (shortOne) {
        bucket->hide();
        if (RecordViewDelegate* d = target())
            d->onAnimationEnd();
        // The delegate is looked up again because the call before may have destroyed its owner.
        if (RecordViewDelegate* d = target())
            d->onCancel();
        return;
    }
    // A longer recording reports the cancel now and the animation end later, from
    // animationFinished; the short case above reports both at once, end first.
    bucket->stopMicBlinking();
    if (RecordViewDelegate* d = target())
        d->onCancel();
    bucket->animateBucketAndMic();
}

// Unlike a swipe, this skips the bin animation whatever the length, so the animation end is
// reported directly, ahead of the cancel.
void RecordView::onTouchCancelled(RecordButton* recordButton)
{
    isSwiped = false;
    sounds->didFinishPlaying = nullptr;
    returnButton(recordButton);
    slideStack->hide();
    timer->hide();
    bucket->hide();
    hintX = 0;
    if (RecordViewDelegate* d = target())
        d->onAnimationEnd();
    resetDuration();
    if (RecordViewDelegate* d = target())
        d->onCancel();
}

void RecordView::onFinish(RecordButton* recordButton)
{
    isSwiped = false;
    // Cleared before the closing sound is played, so that its end is not taken for the end of the
    // start sound.
    sounds->didFinishPlaying = nullptr;
    returnButton(recordButton);
    slideStack->hide();
    timerStack->hide();
    timer->hide();
    hintX = 0;
    if (isSoundEnabled)
        sounds->playSound(seconds < 1 ? RecordSound::error : RecordSound::finished);
    // Saved before the reset. Only whole ticks count: a hold of 2.7 seconds reports 2, and one
    // under a second reports 0 after the error sound.
    const double held = seconds;
    resetDuration();
    if (RecordViewDelegate* d = target())
        d->onFinished(held);
}

void RecordView::resetDuration()
{
    ticker.cancel();
    timer->setText(NumberText::localized(QStringLiteral("00:00")));
    seconds = 0;
}

void RecordView::animationFinished()
{
    slideStack->hide();
    timerStack->show();
    timer->hide();
    if (RecordViewDelegate* d = target())
        d->onAnimationEnd();
}
