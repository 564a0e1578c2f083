#pragma once

#include "app/BaseVC.h"
#include "cars/core/CarsModel.h"
#include "cars/core/EditCarCategoryPresenterDelegate.h"

#include <QPointer>

class CarCategoryCollectionViewCell;
class CustomButton;
class EditCarCategoryPresenter;
class QListWidget;

// The ride categories as a grid of two squares a row; save changes the car's category
// after a confirmation.
class EditCarCategoryVC : public BaseVC, public EditCarCategoryPresenterDelegate {
    Q_OBJECT
public:
    EditCarCategoryVC(const CarsModel& car, int carIndex);

    static constexpr int paddingSpace = 10;
    static constexpr int insetX = 15;
    static constexpr int insetY = 10;
    static constexpr int itemsPerRow = 2;
    // The side of a square item in a collection this wide: two a row.
    static double itemSide(double collectionWidth);

    QPointer<QListWidget> collectionView;
    QPointer<CustomButton> saveButton;
    // Held weakly: an EditCarCategoryVCDelegate (the car list).
    QPointer<QObject> delegate;
    const int carIndex;
    EditCarCategoryPresenter* presenter;

    CarCategoryCollectionViewCell* cellAt(int item) const;
    void selectItem(int item);
    void save();
    void refresh();

    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showApiError(const CustomAPIError& error) override;
    void reloadCategories() override;
    void carCategoryChanged(const CarsModel& car) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupCollectionView();
    void layoutItems();
};
