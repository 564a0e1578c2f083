#pragma once

#include "app/BaseVC.h"
#include "platform/Clock.h"
#include "trips/core/CancelTripPopupVCDelegate.h"
#include "trips/core/TripCar.h"
#include "trips/core/TripDriverModel.h"

#include <QPointer>
#include <functional>
#include <optional>

class CaptainView;
class QLabel;
class QPushButton;
class TripCarView;

// The passenger's panel on the live ride map: the captain, his car, the distance and
// time to the next point, and the cancel button while the captain is on the way.
class UberDriverPopupVC : public BaseVC, public CancelTripPopupVCDelegate {
    Q_OBJECT
public:
    static constexpr int hintDelayMs = 2000;
    static constexpr int hintSlideMs = 300;

    UberDriverPopupVC();

    QPointer<QLabel> distanceAndTimeLabel;
    QPointer<QLabel> cancelFeesLabel;
    QPointer<CaptainView> driverView;
    QPointer<TripCarView> driverCarView;
    QPointer<QPushButton> cancelButton;
    QPointer<QWidget> hintView;
    QPointer<QWidget> topView;
    // What onCancelTripFromPassengerSide does (the cancel popups call it with the reason).
    std::function<void(int reasonId)> onCancelTripFromPassengerSideAction = [](int) {};
    std::function<void()> onCallDriver = [] {};
    std::function<void()> onMessageDriver = [] {};

    void configure(
        const TripDriverModel& driver, const TripCar& car, const std::optional<double>& cancelFee);
    void showCancelFees(double fee);
    void updateForStatus(qint64 status);
    void showDistanceAndTime(int kind, double first, double second);
    void cancel();
    // Where the hint rests once shown: its lower 10 points over the top area.
    int hintShownTop() const;

    // CancelTripPopupVCDelegate
    void dismissPresented() override;
    void onCancelTripFromPassengerSide(int reasonId) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configureCancelButton();

    Clock::Handle hintTimer;
    bool hintShown = false;
};
