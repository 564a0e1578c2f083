#pragma once

#include "chat/core/PlayVoiceViewDelegate.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QProgressBar;
class QToolButton;
#include <QVariantAnimation>

// A voice note's player inside a bubble: play/pause button, progress bar and a
// minutes:seconds label. The button's tag is 1 while playing.
class PlayVoiceView : public QWidget {
    Q_OBJECT
public:
    explicit PlayVoiceView(QWidget* parent = nullptr);

    void setDelegate(PlayVoiceViewDelegate* delegate) { voiceDelegate = delegate; }
    std::optional<QString> soundName;

    // Progress (0...1) at once, then the label.
    void update(const QString& timeText, double progress);
    void setPlaying(bool playing);

    QLabel* timerLabel() const { return timer; }
    QProgressBar* soundProgressView() const { return progressBar; }
    QToolButton* playSoundButton() const { return button; }
    bool isPlaying() const;
    // The button's turn in degrees (180 while playing).
    qreal buttonRotation() const { return rotation; }

    void togglePlayback();
    void deleteRecord();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyButtonImage(bool playing);

    PlayVoiceViewDelegate* voiceDelegate = nullptr;
    QToolButton* button;
    QProgressBar* progressBar;
    QLabel* timer;
    QIcon playImage;
    QIcon pauseImage;
    qreal rotation = 0;
    QPointer<QVariantAnimation> turn;
};
