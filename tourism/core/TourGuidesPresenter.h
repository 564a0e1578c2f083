#pragma once

#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

class TourGuidesPresenterDelegate;

// Loads the guides of an area and opens the one chosen.
class TourGuidesPresenter : public QObject {
    Q_OBJECT
public:
    // screen is held weakly through its QObject.
    TourGuidesPresenter(QObject* screen, TourGuidesPresenterDelegate* delegate,
        const AreaModel& area, QObject* parent = nullptr);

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

    QPointer<QObject> screen;
    TourGuidesPresenterDelegate* delegate = nullptr;
};
