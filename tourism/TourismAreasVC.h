/*
 * Declares the screen that shows the tourism areas as a grid and opens the AI planner in a given
 * mode. Control runs both ways: the screen asks its presenter for areas, and the presenter answers
 * through the overridden delegate methods.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "app/core/CustomApiErrorDelegate.h"
#include "tourism/core/QuendalAiType.h"
#include "tourism/core/TourismAreasPresenterDelegate.h"

#include <QPointer>
#include <QSize>

class CityCollectionViewCell;
class CustomAiView;
class QListWidget;
class TourismAreasVCPresenter;

// The grid of tourism areas under the AI planner banner.
class TourismAreasVC : public ViewControllerWithTitle,
                       public TourismAreasPresenterDelegate,
                       public CustomApiErrorDelegate {
    Q_OBJECT
public:
    static constexpr double paddingSpace = 15;
    static constexpr double itemsPerRow = 2;
    static constexpr int bannerHeight = 130;
    static constexpr int gridMargin = 7;

    TourismAreasVC(const QString& titleKey, const QColor& statusColor);

    // Both QPointers are null until the widgets exist and turn null again when Qt deletes them, so
    // test them before use.
    QPointer<QListWidget> collectionView;
    QPointer<CustomAiView> quendalAiView;
    // A plain pointer: unlike the QPointers above, it does not clear itself when its object is
    // deleted.
    TourismAreasVCPresenter* presenter = nullptr;
    double insetX() const { return 15; }
    double insetY() const { return 15; }

    // The square tile of a grid gridWidth wide.
    static QSize itemSize(double gridWidth);
    // Pull to refresh: the first page again.
    void reloadAreas();
    CityCollectionViewCell* cellAt(int index) const;
    void openPlanner(QuendalAiType type);

    // TourismAreasPresenterDelegate
    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showApiError(const CustomAPIError& error) override;
    void openArea(const AreaModel& area) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupCollectionView();
    void reloadCells();
    void applyItemSize();
};
