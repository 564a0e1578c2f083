#pragma once

#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

class TourGuideDetailsPresenterDelegate;

// Loads a guide's details for an area and starts the booking with the chosen places.
class TourGuideDetailsPresenter : public QObject {
    Q_OBJECT
public:
    TourGuideDetailsPresenter(
        const TourGuideModel& guide, const AreaModel& area, QObject* parent = nullptr);

    // screen is held weakly through its QObject.
    void setDelegate(QObject* screen, TourGuideDetailsPresenterDelegate* delegate);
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
    QPointer<QObject> screen;
    TourGuideDetailsPresenterDelegate* delegate = nullptr;
};
