#pragma once

#include "app/ViewControllerWithTitle.h"
#include "cars/CarsTableViewCellDelegate.h"
#include "cars/core/AddCarViewControllerDelegate.h"
#include "cars/core/CarsPresenterDelegate.h"
#include "cars/core/EditCarCategoryVCDelegate.h"

#include <QPointer>

class CarsPresenter;
class CarsTableViewCell;
class CustomButton;
class QListWidget;

// The captain's car list: default radio, category change and delete per car, and the
// add button.
class CarsViewController : public ViewControllerWithTitle,
                           public CarsPresenterDelegate,
                           public CarsTableViewCellDelegate,
                           public AddCarViewControllerDelegate,
                           public EditCarCategoryVCDelegate {
    Q_OBJECT
public:
    CarsViewController(const QString& titleKey, const QColor& statusColor);

    QPointer<CustomButton> addCarButton;
    QPointer<QListWidget> tableView;
    CarsPresenter* presenter;

    CarsTableViewCell* cellAt(int row) const;
    // Pull to refresh: the list again, the spinner ends three seconds later at the latest.
    void refreshTransactions();
    void addCar();

    void carDeleted(int index) override;
    void defaultCarChanged(int index) override;
    void reloadCar(int index) override;
    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showApiError(const CustomAPIError& error) override;

    void deleteCarTapped(CarsTableViewCell* cell) override;
    void editCategoryTapped(CarsTableViewCell* cell) override;
    void defaultCarTapped(CarsTableViewCell* cell) override;

    void carAdded() override;
    void carCategoryChanged(const CarsModel& car, int index) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTableView();
    void reloadRows();
    // Each row as tall as its texts wrapped at the row's real width.
    void fitRowHeights();
    int rowOf(CarsTableViewCell* cell) const;
    // This screen when it is the navigation stack's visible one; else nothing.
    QObject* delegateForPushed();
};
