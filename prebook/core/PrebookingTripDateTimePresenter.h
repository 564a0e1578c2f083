#pragma once

#include "app/core/ScreenRef.h"
#include "prebook/core/PrebookingTripDateTimePresenterDelegate.h"
#include "prebook/core/PreboookingRequestModel.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <memory>
#include <optional>

// The date and time step of a route request: the start must lie the server's
// prebooking delay ahead; the accepted start and the route's end go into the shared
// request, and the car-category step follows.
class PrebookingTripDateTimePresenter {
public:
    explicit PrebookingTripDateTimePresenter(std::shared_ptr<PreboookingRequestModel> model);

    // Only its year, month and day count.
    std::optional<QDateTime> startDate;
    // Only its hour and minute count.
    std::optional<QDateTime> startTime;
    // The screen, held weakly; nothing is called once it is gone.
    void setDelegate(QObject* screen);
    std::optional<QDateTime> startDateTime;
    const std::shared_ptr<PreboookingRequestModel> model;
    // The device's zone (a test names another).
    QTimeZone localZone = QTimeZone::systemTimeZone();

    // startDate's day at startTime's hour and minute, seconds 0, in localZone.
    std::optional<QDateTime> combinedStartDateTime() const;
    // Takes the time when the start lies far enough ahead; otherwise clears it and
    // shows why.
    bool setStartTime(const QDateTime& time);
    void confirm();
    // The server's UTC form of a local date; nothing when it does not read back.
    std::optional<QString> utcText(const QDateTime& date) const;

private:
    PrebookingTripDateTimePresenterDelegate* delegate() const;

    ScreenRef<PrebookingTripDateTimePresenterDelegate> screen;
};
