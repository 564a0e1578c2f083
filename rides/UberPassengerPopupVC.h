#pragma once

#include "platform/Clock.h"
#include "trips/core/TripStatuses.h"
#include "ui/ScreenBase.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <optional>

class PassengerView;
class QLabel;
class QPushButton;
class TimerView;

// The captain's panel on the live ride map: the passenger card, both captions, the
// distance and time line, the arrive / start / finish button, the wait countdown after
// arrival and the cancel button that only works once the wait is over.
class UberPassengerPopupVC : public ScreenBase {
    Q_OBJECT
public:
    static constexpr int hintDelayMs = 2000;

    UberPassengerPopupVC();

    QPointer<QLabel> distanceAndTimeLabel;
    QPointer<PassengerView> passengerView;
    QPointer<QPushButton> cancelButton;
    QPointer<QPushButton> startOrFinishOrArrivedTripButton;
    QPointer<QLabel> fromCaptainLabel;
    QPointer<QLabel> toCaptainLabel;
    QPointer<QWidget> hintView;
    QPointer<QWidget> topView;
    QPointer<TimerView> timerView;
    QPointer<QPushButton> trackPickupButton; // tag 1
    QPointer<QPushButton> trackDestinationButton; // tag 2
    std::function<void()> onCancelTripFromDriverSide = [] {};
    std::function<void(TripStatuses, std::optional<bool>)> onUpdateTripStatusFromDriverSide
        = [](TripStatuses, std::optional<bool>) {};
    TripStatuses tripStatus = TripStatuses::pending;
    bool isArrivedToLocation = false;
    std::function<void()> onCallPassenger = [] {};
    std::function<void()> onMessagePassenger = [] {};
    std::function<void(bool)> onTrackTripOnMapTapped = [](bool) {};

    void configureForStatus(
        qint64 status, bool isArrived, const std::optional<QDateTime>& arrivedDate);
    void startWaitTimer(const std::optional<QDateTime>& arrivedDate);
    void waitTimerFinished();
    void showDistanceAndTime(int kind, double first, double second);
    void changeTripStatus();
    void cancel();
    void trackTrip(int tag);
    // The wait after arrival, read from the metadata at each use (0 without it).
    static int waitMinutes();
    double hintAlpha() const;
    double cancelAlpha() const;

protected:
    void viewDidLoad() override;

private:
    void setCancelUsable(bool usable);
    Clock::Handle hintTimer;
};
