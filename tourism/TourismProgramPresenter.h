#pragma once

#include "app/core/ScreenRef.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourismProgramModel.h"

#include <QList>
#include <QObject>

class TourismProgramPresenterDelegate;

// Loads the programmes of an area; a tap records the visit, then opens the programme.
class TourismProgramPresenter : public QObject {
    Q_OBJECT
public:
    // The screen is held weakly.
    TourismProgramPresenter(QObject* screen, const AreaModel& area, QObject* parent = nullptr);

    const AreaModel area;
    QList<TourismProgramModel> programs;
    int page = 0;
    int pageSize = 0;

    void reset();
    // Nothing without an area id.
    void getPrograms(int page);
    // A row outside the list (a refresh may have emptied it) does nothing.
    void openProgram(int index);
    // Records the visit; the page opens whatever the answer.
    void visitProgram(qint64 id, const QString& address);

private:
    TourismProgramPresenterDelegate* target() const;

    ScreenRef<TourismProgramPresenterDelegate> screen;
};
