#pragma once

#include "app/core/ScreenRef.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"

#include <QList>
#include <QObject>

class TourGuideDetailsPresenterDelegate;

// Loads a guide's details for an area and starts the booking with the chosen places.
class TourGuideDetailsPresenter : public QObject {
    Q_OBJECT
public:
    TourGuideDetailsPresenter(
        const TourGuideModel& guide, const AreaModel& area, QObject* parent = nullptr);

    // The screen is held weakly.
    void setDelegate(QObject* screen);
    const TourGuideModel& guide() const { return tourGuide; }
    const AreaModel& area() const { return tourArea; }

    // Nothing without the guide's and the area's ids.
    void loadDetailsInBackground();
    // rows index the guide's places, in the order given.
    void reserve(const QList<int>& selectedRows);

private:
    TourGuideDetailsPresenterDelegate* target() const;

    TourGuideModel tourGuide;
    AreaModel tourArea;
    ScreenRef<TourGuideDetailsPresenterDelegate> screen;
};
