/*
 * Exercises the strip that records voice messages together with its button: the timer, the sounds,
 * sliding to cancel, the bin animation and the mouse and key handling. A fake delegate logs each
 * callback as a string, so the tests can check the order of events as well as their number. Time
 * comes from the fixture's clock, which is advanced by hand. With sounds on, a touch first plays
 * the start sound and the recording starts when that ends; with sounds off, it starts inside the
 * touch.
 */
#include "tests/chat/AudioTestSupport.h"

#include "chat/BucketImageView.h"
#include "chat/RecordButton.h"
#include "chat/RecordView.h"

#include <QLabel>
#include <QTest>

namespace {

// The input bar as the strip sees it.
class FakeRecordDelegate : public QObject, public RecordViewDelegate {
public:
    // The callbacks in the order in which they came. Tests clear it when the earlier part of a
    // gesture doesn't matter.
    QStringList calls;
    void onStart() override { calls << "start"; }
    void onCancel() override { calls << "cancel"; }
    void onFinished(double duration) override
    {
        // The duration is in seconds and is printed without trailing zeros, so a full minute reads
        // "finished 60".
        calls << QStringLiteral("finished %1").arg(duration);
    }
    void onAnimationEnd() override { calls << "animationEnd"; }
};

} // namespace

struct RecordStripTest : AudioTest {
    // Parent of the strip and the button, and so their owner. The raw pointers below are valid
    // until it is reset.
    std::unique_ptr<QWidget> host;
    RecordView* strip = nullptr;
    RecordButton* button = nullptr;
    FakeRecordDelegate recordDelegate;

    void SetUp() override
    {
        AudioTest::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(390, 60);
        strip = new RecordView(host.get());
        strip->setGeometry(0, 10, 330, 40);
        button = new RecordButton(host.get());
        button->setGeometry(340, 10, 40, 40);
        button->setRecordView(strip);
        // Passed twice because the fake is both a QObject and a RecordViewDelegate.
        strip->setDelegate(&recordDelegate, &recordDelegate);
        host->show();
    }
    void TearDown() override
    {
        // The widgets go first, while what the audio fixture has set up is still in place.
        host.reset();
        AudioTest::TearDown();
    }
    // Until the start sound has ended.
    void startSoundEnds()
    {
        // Moves the clock by 300 milliseconds, then lets the queued events deliver the end of the
        // sound.
        clock.advance(300);
        drainEvents();
    }
    // Calls the strip directly instead of sending mouse events. A negative dx is a slide to the
    // left.
    void drag(qreal dx)
    {
        strip->touchMoved(button, RecordView::Pan { RecordView::Pan::State::changed, dx });
    }
};

TEST_F(RecordStripTest, TimerCountsMinutesAndSeconds)
{
    strip->isSoundEnabled = false;
    strip->onTouchDown(button);
    EXPECT_EQ(recordDelegate.calls, QStringList({ "start" }));
    EXPECT_EQ(strip->timerLabel()->text(), "00:00");
    EXPECT_EQ(button->buttonTransform(), QTransform::fromScale(2, 2));
    clock.advance(1000);
    EXPECT_EQ(strip->timerLabel()->text(), "00:01");
    // 1000 + 59,000 ms make one minute, so the seconds have to carry over into "01:00".
    clock.advance(59'000);
    EXPECT_EQ(strip->timerLabel()->text(), "01:00");
    strip->onFinish(button);
    EXPECT_EQ(recordDelegate.calls.last(), "finished 60");
    // Finishing resets the timer and brings the button back from double size to the identity
    // transform.
    EXPECT_EQ(strip->timerLabel()->text(), "00:00");
    EXPECT_EQ(button->buttonTransform(), QTransform());
}

TEST_F(RecordStripTest, StartComesAfterTheStartSoundAndAShortLiftPlaysTheErrorSound)
{
    strip->onTouchDown(button);
    EXPECT_TRUE(recordDelegate.calls.isEmpty());
    startSoundEnds();
    EXPECT_EQ(recordDelegate.calls, QStringList({ "start" }));
    strip->onFinish(button);
    EXPECT_EQ(recordDelegate.calls.last(), "finished 0");
    // Lifted with no time on the timer, so the error sound is played. After two seconds, as below,
    // it is the finished sound.
    EXPECT_EQ(backend->recordingSounds.played, QStringList({ "record_start", "record_error" }));

    // Held a while: the finished sound.
    strip->onTouchDown(button);
    startSoundEnds();
    clock.advance(2000);
    strip->onFinish(button);
    EXPECT_EQ(backend->recordingSounds.played.last(), "record_finished");
}

TEST_F(RecordStripTest, ALiftOrSlideBeforeTheStartSoundEndsNeverStarts)
{
    strip->onTouchDown(button);
    strip->onFinish(button);
    startSoundEnds();
    // The delegate hears of a finish with duration 0 although there was no start, and the sound
    // that ends later must not bring one.
    EXPECT_EQ(recordDelegate.calls, QStringList({ "finished 0" }));

    recordDelegate.calls.clear();
    strip->onTouchDown(button);
    drag(-400);
    startSoundEnds();
    // The slide came before the start sound had ended. Had its end still triggered a start, that
    // would show up here after the cancel.
    EXPECT_EQ(recordDelegate.calls, QStringList({ "animationEnd", "cancel" }));
}

TEST_F(RecordStripTest, SlidingLeftCancelsOnceAndARightwardDragNever)
{
    strip->isSoundEnabled = false;
    strip->onTouchDown(button);
    // The distance the slide hint can travel left before it meets the timer, with the strip's
    // offset added to the timer's right edge.
    const qreal gap = strip->slideToCancelStackVIew()->x()
        - (strip->timerStackView()->geometry().right() + strip->offset);
    drag(20);
    drag(400);
    drag(-(gap - 5)); // not yet touching the shifted timer
    EXPECT_EQ(recordDelegate.calls, QStringList({ "start" }));
    EXPECT_FALSE(strip->isSwiped);
    // Two pixels beyond the gap cancel, whereas five pixels short of it did not.
    drag(-(gap + 2));
    EXPECT_TRUE(strip->isSwiped);
    // Further movement of the same touch must not cancel a second time.
    drag(-300);
    drag(-350);
    EXPECT_EQ(recordDelegate.calls.count("cancel"), 1);
    EXPECT_TRUE(strip->slideToCancelStackVIew()->isHidden());
}

TEST_F(RecordStripTest, ACancelAfterASecondRunsTheBinOnceThenTheNextStartsClean)
{
    // Lets the animations run as separate steps, so that the test can finish them one at a time.
    Animations::setInstant(false);
    strip->isSoundEnabled = false;
    strip->onTouchDown(button);
    // Time enough for the full bin animation. Without it the cancel hides the bin at once and
    // reports animationEnd first.
    clock.advance(1500);
    recordDelegate.calls.clear();
    drag(-400);
    EXPECT_EQ(recordDelegate.calls, QStringList({ "cancel" }));
    BucketImageView* bin = strip->bucketImageView();
    EXPECT_FALSE(bin->isBlinking());
    // Each step of the chain, to its end; the strip hears only of the last.
    QStringList steps;
    // The limit of 20 rounds ends the loop even if the chain keeps starting new animations; the
    // comparison of the steps then shows the difference.
    for (int guard = 0; guard < 20 && !bin->runningAnimations().isEmpty(); ++guard) {
        for (QAbstractAnimation* a : bin->runningAnimations()) {
            const QString name = a->property("animation_name").toString();
            // Animations without a name are finished too, but not listed, and a name is listed
            // once however many rounds it runs.
            if (!name.isEmpty() && !steps.contains(name))
                steps << name;
            if (name == BucketImageView::micDownAnimationName) {
                EXPECT_FALSE(bin->isContainerHidden()); // the bin rises as the mic falls
            }
            Animations::finish(a);
        }
        if (recordDelegate.calls.size() == 1) {
            EXPECT_FALSE(recordDelegate.calls.contains("animationEnd"));
        }
    }
    EXPECT_EQ(steps,
        QStringList({ "mic_up_animation", "mic_down_animation", "bucket_up_animation",
            "bucket_drive_down_animation" }));
    EXPECT_EQ(recordDelegate.calls, QStringList({ "cancel", "animationEnd" }));
    EXPECT_TRUE(bin->isMicHidden());
    EXPECT_TRUE(bin->isContainerHidden());

    // A new touch has to undo what the bin animation left behind: the mic is visible and blinking
    // again, and the container stays hidden.
    strip->onTouchDown(button);
    EXPECT_FALSE(bin->isMicHidden());
    EXPECT_TRUE(bin->isContainerHidden());
    EXPECT_TRUE(bin->isBlinking());
    strip->onFinish(button);
}

TEST_F(RecordStripTest, AShortCancelHidesTheBinAtOnce)
{
    strip->isSoundEnabled = false;
    strip->onTouchDown(button);
    recordDelegate.calls.clear();
    drag(-400);
    // No time has passed since the touch, so there is no animation to wait for and animationEnd
    // comes before cancel.
    EXPECT_EQ(recordDelegate.calls, QStringList({ "animationEnd", "cancel" }));
    EXPECT_TRUE(strip->bucketImageView()->isHidden());
}

TEST_F(RecordStripTest, AMissingSoundStillStartsTheRecording)
{
    // An empty folder, so the start sound can't be found. The start must still come, but later
    // through the event loop, which is why the test waits for it.
    AudioPlayer::setSoundsFolder(TestEnvironment::freshDir("no-sounds"));
    strip->onTouchDown(button);
    EXPECT_TRUE(recordDelegate.calls.isEmpty()); // not inside the touch
    ASSERT_TRUE(waitFor([&] { return !recordDelegate.calls.isEmpty(); }));
    EXPECT_EQ(recordDelegate.calls, QStringList({ "start" }));
}

TEST_F(RecordStripTest, TheButtonReportsPressDragReleaseAndEscape)
{
    strip->isSoundEnabled = false;
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(recordDelegate.calls, QStringList({ "start" }));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(recordDelegate.calls.last(), "finished 0");

    recordDelegate.calls.clear();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    // Escape cancels while the mouse button is still down. The release that follows must not add a
    // "finished".
    QTest::keyClick(button, Qt::Key_Escape);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(recordDelegate.calls, QStringList({ "start", "animationEnd", "cancel" }));

    recordDelegate.calls.clear();
    clock.advance(0);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    // Built by hand to carry the held left button. The press was at x = 20, so x = -380 is a slide
    // of -400, the same as in the tests that call the strip directly.
    QMouseEvent move(QEvent::MouseMove, QPointF(-380, 20), button->mapToGlobal(QPointF(-380, 20)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(recordDelegate.calls, QStringList({ "start", "animationEnd", "cancel" }));
}
