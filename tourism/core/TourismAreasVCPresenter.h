#pragma once

#include "tourism/core/AreaModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

class TourismAreasPresenterDelegate;

// Loads the tourism areas and handles the choice of one.
class TourismAreasVCPresenter : public QObject {
    Q_OBJECT
public:
    // screen is held weakly through its QObject.
    TourismAreasVCPresenter(
        QObject* screen, TourismAreasPresenterDelegate* delegate, QObject* parent = nullptr);

    QList<AreaModel> areas;
    int page = 0;
    int pageSize = 0;

    void reset();
    void getAreas(int page);
    // An index outside the list does nothing.
    void selectArea(int index);

private:
    TourismAreasPresenterDelegate* target() const;

    QPointer<QObject> screen;
    TourismAreasPresenterDelegate* delegate = nullptr;
};
