#pragma once

#include <QString>

class QObject;
struct TripDetailsCodableModel;

// The carpool trip form as its presenter sees it: one text setter per field it
// writes, the no-car alert, the screen operations and the push of the review.
class CreatCarpoolingTripView {
public:
    virtual ~CreatCarpoolingTripView() = default;

    virtual void setStartDateText(const QString& text) = 0;
    virtual void setStartTimeText(const QString& text) = 0;
    virtual void setStartLocationText(const QString& text) = 0;
    virtual void setCarText(const QString& text) = 0;
    virtual void setSeatsText(const QString& text) = 0;
    virtual void setEndTimeText(const QString& text) = 0;
    virtual void setExpectedDistanceText(const QString& text) = 0;
    virtual void setExpectedPriceText(const QString& text) = 0;
    virtual void setSeatTotalPriceText(const QString& text) = 0;
    virtual void setSeatPriceText(const QString& text) = 0;

    virtual void showNoCarAlert() = 0;
    // Pushes the review of the trip on the form's navigation controller.
    virtual void pushReview(const TripDetailsCodableModel& trip) = 0;
};
