#pragma once

#include "app/core/ScreenRef.h"
#include "tourism/core/AreaModel.h"

#include <QList>
#include <QObject>

class TourismAreasPresenterDelegate;

// Loads the tourism areas and handles the choice of one.
class TourismAreasVCPresenter : public QObject {
    Q_OBJECT
public:
    // The screen is held weakly.
    TourismAreasVCPresenter(QObject* screen, QObject* parent = nullptr);

    QList<AreaModel> areas;
    int page = 0;
    int pageSize = 0;

    void reset();
    void getAreas(int page);
    // An index outside the list does nothing.
    void selectArea(int index);

private:
    TourismAreasPresenterDelegate* target() const;

    ScreenRef<TourismAreasPresenterDelegate> screen;
};
