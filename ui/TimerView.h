#pragma once

#include "platform/Clock.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class QLabel;

// A rounded badge counting down in minutes and seconds ("%02d:%02d", minutes not
// capped) to start + minutes, ticking every second on the shared clock, and calling
// back once when the moment is reached. At most one countdown runs per view.
class TimerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int tickMs = 1000;

    explicit TimerView(QWidget* parent = nullptr);
    ~TimerView() override;

    void start(const QDateTime& from, int minutes, std::function<void()> onFinished);

    bool isCounting() const { return timer.isPending(); }
    QWidget* contentView() const { return content; }
    QLabel* timerLabel() const { return timerText; }
    QLabel* descLabel() const { return descText; }
    std::function<void()> onTimerFinished;

    // The label text of r milliseconds left.
    static QString display(qint64 remainingMs);

private:
    void stopTimer();
    void schedule();
    void tick();
    qint64 remainingMs() const;

    QWidget* content = nullptr;
    QLabel* timerText = nullptr;
    QLabel* descText = nullptr;
    Clock::Handle timer;
    // What was left at the start, and the clock's reading then: later readings come
    // from the clock alone, so a countdown does not jump with the wall time.
    qint64 remainingAtStart = 0;
    qint64 startedAt = 0;
};
