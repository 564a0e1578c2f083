/*
 * Declares a screen that serves as delegate to both its presenter and its table cells, so loaded
 * data and button clicks meet in one object.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "tourism/TourGuideTableViewCellDelegate.h"
#include "tourism/core/TourGuidesPresenterDelegate.h"

#include <QPointer>

class QListWidget;
class TourGuideTableViewCell;
class TourGuidesPresenter;

// The guides tab of an area.
class TourGuidesVC : public ViewControllerWithTitle,
                     public TourGuidesPresenterDelegate,
                     public TourGuideTableViewCellDelegate {
    Q_OBJECT
public:
    explicit TourGuidesVC(const AreaModel& area);

    // Null until viewDidLoad() creates the table.
    QPointer<QListWidget> tableView;
    const AreaModel areaModel;
    // Created in viewDidLoad() as a child of this screen; refreshReports() needs it to exist.
    TourGuidesPresenter* presenter = nullptr;

    // Pull to refresh: the first page again; the spinner ends 3 s later at the latest.
    void refreshReports();
    // Null for a row outside the table.
    TourGuideTableViewCell* cellAt(int row) const;
    // The reverse of cellAt(), with -1 for a cell not found.
    int rowOf(const TourGuideTableViewCell* cell) const;

    // TourGuidesPresenterDelegate
    void reloadGuides(int count) override;
    void showError(ErrorType error) override;
    void openGuideDetails(const TourGuideModel& guide, const AreaModel& area) override;
    // TourGuideTableViewCellDelegate
    void openGuide(TourGuideTableViewCell* cell) override;
    void showPrograms(TourGuideTableViewCell* cell) override;

protected:
    void viewDidLoad() override;

private:
    void setupTableView();
    void reloadRows();
};
