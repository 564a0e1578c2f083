/*
 * Declares the screen that lists an area's programmes and serves as its presenter's delegate. It
 * keeps its own copy of the area, from which viewDidLoad makes the presenter.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourismProgramModel.h"
#include "tourism/core/TourismProgramPresenterDelegate.h"

#include <QPointer>

class ProgramTableViewCell;
class QListWidget;
class TourismProgramPresenter;

// The programmes tab of an area.
class TourismProgramVC : public ViewControllerWithTitle, public TourismProgramPresenterDelegate {
    Q_OBJECT
public:
    explicit TourismProgramVC(const AreaModel& area);

    // Null until viewDidLoad builds the list, which is why cellAt tests it.
    QPointer<QListWidget> tableView;
    const AreaModel areaModel;
    // Null until viewDidLoad, then a child of the screen and deleted with it. refreshReports uses
    // it untested, so it must not be called earlier.
    TourismProgramPresenter* presenter = nullptr;

    void refreshReports();
    ProgramTableViewCell* cellAt(int row) const;
    void configureCell(ProgramTableViewCell* cell, const TourismProgramModel& program) const;

    // TourismProgramPresenterDelegate
    void reloadPrograms(int count) override;
    void showError(ErrorType error) override;
    void openProgramURL(const QString& address) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTableView();
    void reloadRows();
    void fitRowHeights();
};
