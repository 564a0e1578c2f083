#pragma once

#include "app/core/ScreenRef.h"
#include "auth/VerificationVCPresenterDelegate.h"
#include "auth/core/VerificationMethodType.h"
#include "auth/core/VerificationType.h"
#include "platform/Clock.h"

#include <QObject>
#include <QStringList>
#include <optional>

// The code screen's requests and its 60-second countdown (on the shared clock).
class VerificationVCPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr double startSeconds = 60;

    VerificationVCPresenter(QObject* screen, std::optional<VerificationType> type);

    // Schedules the repeating 1-second tick; a running one is replaced.
    void startTimer();
    void stopTimer();
    bool isTimerRunning() const { return timer.isPending(); }
    double secondsLeft() const { return seconds; }

    void countdownTick();
    void verify(const QStringList& digits);
    void resendCode(std::optional<VerificationMethodType> channel = std::nullopt);

private:
    ScreenRef<VerificationVCPresenterDelegate> delegate;
    std::optional<VerificationType> type;
    double seconds = startSeconds;
    Clock::Handle timer;
};
