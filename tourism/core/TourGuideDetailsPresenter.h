#pragma once

#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"

#include <QObject>

// Loads a guide's details for an area.
class TourGuideDetailsPresenter : public QObject {
    Q_OBJECT
public:
    TourGuideDetailsPresenter(
        const TourGuideModel& guide, const AreaModel& area, QObject* parent = nullptr)
        : QObject(parent)
        , tourGuide(guide)
        , tourArea(area)
    {
    }
    const TourGuideModel& guide() const { return tourGuide; }
    const AreaModel& area() const { return tourArea; }

private:
    TourGuideModel tourGuide;
    AreaModel tourArea;
};
