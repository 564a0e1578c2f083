#pragma once

#include "chat/core/AnimationFinishedDelegate.h"
#include "chat/core/RecordViewDelegate.h"
#include "platform/Clock.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QTransform>
#include <QWidget>
#include <optional>

class AudioPlayer;
class BucketImageView;
class QLabel;
class RecordButton;

// The recording strip: a blinking microphone and the running duration at the leading
// edge, the slide-to-cancel hint at the trailing edge. Its record button reports the
// touch; the strip decides start, finish and cancel and tells its delegate.
class RecordView : public QWidget, public AnimationFinishedDelegate {
    Q_OBJECT
public:
    // The record button's drag, as a pan recogniser reports it.
    struct Pan {
        enum class State { began, changed, ended };
        State state = State::changed;
        qreal translationX = 0; // leftward is negative
    };

    explicit RecordView(QWidget* parent = nullptr);
    ~RecordView() override;

    void setDelegate(QObject* owner, RecordViewDelegate* delegate);

    void onTouchDown(RecordButton* recordButton);
    void touchMoved(RecordButton* recordButton, const Pan& gesture);
    void onFinish(RecordButton* recordButton);
    void onTouchCancelled(RecordButton* recordButton);
    void animationFinished() override;

    bool isSwiped = false;
    double duration() const { return seconds; }
    qreal offset = 20;
    bool isSoundEnabled = true;
    qreal buttonTransformScale = 2;
    void setSlideToCancelText(const QString& text);
    void setSlideToCancelTextColor(const QColor& colour);
    void setSlideToCancelArrowImage(const QPixmap& image);
    void setSmallMicImage(const QPixmap& image);
    void setDurationTimerColor(const QColor& colour);

    BucketImageView* bucketImageView() const { return bucket; }
    QWidget* timerStackView() const { return timerStack; }
    QWidget* slideToCancelStackVIew() const { return slideStack; }
    QLabel* timerLabel() const { return timer; }
    QLabel* slideLabel() const { return slide; }
    AudioPlayer* audioPlayer() const { return sounds; }
    // The hint's horizontal shift with the finger.
    qreal hintShift() const { return hintX; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setup();
    void layoutStacks();
    void showRecordingStrip(RecordButton* recordButton);
    void updateDuration();
    void onSwipe(RecordButton* recordButton);
    void resetDuration();
    void returnButton(RecordButton* recordButton);
    RecordViewDelegate* target() const;

    BucketImageView* bucket = nullptr;
    QWidget* timerStack = nullptr;
    QWidget* slideStack = nullptr;
    QLabel* arrow = nullptr;
    QLabel* slide = nullptr;
    QLabel* timer = nullptr;
    AudioPlayer* sounds = nullptr;
    Clock::Handle ticker;
    double seconds = 0;
    QTransform mTransform;
    qreal hintX = 0;
    QPointer<QObject> delegateOwner;
    RecordViewDelegate* recordDelegate = nullptr;
};
