#pragma once

#include "app/core/ScreenRef.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"

#include <QList>
#include <QObject>

class TourGuidesPresenterDelegate;

// Loads the guides of an area and opens the one chosen.
class TourGuidesPresenter : public QObject {
    Q_OBJECT
public:
    // The screen is held weakly.
    TourGuidesPresenter(QObject* screen, const AreaModel& area, QObject* parent = nullptr);

    const AreaModel area;
    QList<TourGuideModel> tourGuides;
    int page = 0;
    int pageSize = 0;

    void reset();
    // Nothing without an area id: no loader, no request.
    void getTourGuides(int page);
    // An index outside the list does nothing.
    void openGuide(int index);

private:
    TourGuidesPresenterDelegate* target() const;

    ScreenRef<TourGuidesPresenterDelegate> screen;
};
