/*
 * Shows the tourism areas as a grid of square tiles under a banner with two planner actions. The
 * presenter holds the areas; reloadCells() matches the tiles to that list, and applyItemSize()
 * sizes them from the current width. Sizing runs after each layout pass and after each reload,
 * since either can leave tiles with a wrong size or none. Tapping a tile goes through the
 * presenter, while the banner opens the planner directly.
 */
#include "tourism/TourismAreasVC.h"

#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "tourism/CityCollectionViewCell.h"
#include "tourism/CustomAiView.h"
#include "tourism/TourguidesAndProgramsVC.h"
#include "tourism/VeltoAiWebVC.h"
#include "tourism/core/TourismAreasVCPresenter.h"
#include "ui/AppColors.h"
#include "ui/CollectionViewEmptyState.h"
#include "ui/ImageView.h"
#include "ui/RefreshControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

TourismAreasVC::TourismAreasVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

// With two tiles in a row, a width of 375 gives (375 - 30 - 15) / 2 = 165. Fractions are cut off,
// so 390 gives 172 and not 172.5, and a row never needs more than the width available.
QSize TourismAreasVC::itemSize(double gridWidth)
{
    // The grid's content inset is 15 on each side, the section inset zero, and the
    // gap between the two tiles of a row 15.
    const double side = (gridWidth - 0 - 0 - 15 - 15 - (itemsPerRow - 1) * 15) / itemsPerRow;
    return QSize(int(side), int(side));
}

void TourismAreasVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    presenter = new TourismAreasVCPresenter(this, this);
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    quendalAiView = new CustomAiView(view());
    quendalAiView->setObjectName(QStringLiteral("quendalAiView"));
    quendalAiView->setFixedHeight(bannerHeight);
    column->addWidget(quendalAiView);
    collectionView = new QListWidget(view());
    // Each tile sits in a grid cell one gap larger, half a gap on every side; with these
    // margins that leaves 15 at the edges and 15 between tiles.
    auto* grid = new QHBoxLayout;
    grid->setContentsMargins(gridMargin, gridMargin, gridMargin, 0);
    grid->addWidget(collectionView);
    column->addLayout(grid, 1);
    // The grid must be set up before the first request below, because its results are shown there.
    setupCollectionView();

    presenter->reset();
    presenter->getAreas(0);

    // These callbacks are stored in the banner and, unlike a connect() with a context object, are
    // not dropped when the screen is destroyed. The QPointer turns null then, and the tap does
    // nothing.
    QPointer<TourismAreasVC> self(this);
    quendalAiView->onMyToursTapped = [self] {
        if (self)
            self->openPlanner(QuendalAiType::myTrips);
    };
    quendalAiView->onNewTourTapped = [self] {
        if (self)
            self->openPlanner(QuendalAiType::createTrip);
    };
}

void TourismAreasVC::setupCollectionView()
{
    collectionView->setObjectName(QStringLiteral("collectionView"));
    collectionView->setFrameShape(QFrame::NoFrame);
    collectionView->setViewMode(QListView::IconMode);
    // Icon mode would otherwise let the user drag tiles about. Static keeps them in place, and
    // Adjust on the next line lays them out again when the width changes.
    collectionView->setMovement(QListView::Static);
    collectionView->setResizeMode(QListView::Adjust);
    collectionView->setWrapping(true);
    // The gaps come from the grid size set in applyItemSize(); spacing here would be added to
    // them.
    collectionView->setSpacing(0);
    collectionView->setSelectionMode(QAbstractItemView::NoSelection);
    collectionView->setFocusPolicy(Qt::NoFocus);
    collectionView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    RefreshControl* refresh = RefreshControl::attach(collectionView);
    refresh->setProperty("tintColor", AppColors::main());
    connect(refresh, &RefreshControl::valueChanged, this, &TourismAreasVC::reloadAreas);
}

void TourismAreasVC::viewDidLayoutSubviews()
{
    ViewControllerWithTitle::viewDidLayoutSubviews();
    applyItemSize();
}

void TourismAreasVC::applyItemSize()
{
    if (!collectionView)
        return;
    // The list is narrower than the screen by the margin on either side, so both are added back:
    // itemSize() expects the full width.
    const QSize side = itemSize(collectionView->width() + 2 * gridMargin);
    // The grid cell is larger than the tile by the gap: with a gap of 15, a tile of 165 sits in a
    // cell of 180.
    collectionView->setGridSize(side + QSize(int(paddingSpace), int(paddingSpace)));
    for (int i = 0; i < collectionView->count(); ++i) {
        // The item and the widget on it are sized separately, and both must agree for the tile to
        // fill its place.
        collectionView->item(i)->setSizeHint(side);
        if (QWidget* cell = collectionView->itemWidget(collectionView->item(i)))
            cell->setFixedSize(side);
    }
}

void TourismAreasVC::reloadAreas()
{
    presenter->reset();
    // Runs between the reset and the new request, so the grid shows the presenter's list as the
    // reset left it while the answer is awaited.
    reloadCells();
    presenter->getAreas(0);
}

CityCollectionViewCell* TourismAreasVC::cellAt(int index) const
{
    if (!collectionView || index < 0 || index >= collectionView->count())
        return nullptr;
    return qobject_cast<CityCollectionViewCell*>(
        collectionView->itemWidget(collectionView->item(index)));
}

// Existing tiles are refilled in place, surplus ones are removed from the end, and new ones are
// created only for areas beyond the current count. Going from 4 areas to 6 refills tiles 0 to 3
// and adds 4 and 5.
void TourismAreasVC::reloadCells()
{
    const QList<AreaModel>& areas = presenter->areas;
    while (collectionView->count() > areas.size())
        delete collectionView->takeItem(collectionView->count() - 1);
    for (int i = 0; i < areas.size(); ++i) {
        CityCollectionViewCell* cell = cellAt(i);
        if (!cell) {
            auto* item = new QListWidgetItem(collectionView);
            cell = new CityCollectionViewCell;
            collectionView->setItemWidget(item, cell);
            // Made once per tile, at creation. The position is looked up at the time of the tap,
            // because selectArea() takes an index and the tile does not store one.
            connect(cell, &CityCollectionViewCell::tapped, this, [this, cell] {
                for (int at = 0; at < collectionView->count(); ++at) {
                    if (cellAt(at) == cell)
                        presenter->selectArea(at);
                }
            });
        }
        const AreaModel& area = areas.at(i);
        cell->cityNameLabel->setText(area.displayName());
        // An area without a name in this language shows only its picture; a reader is
        // told its name in the other.
        cell->setAccessibleName(area.displayName().isEmpty()
                ? area.nameEN.value_or(area.nameLT.value_or(QString()))
                : QString());
        cell->cityImageView->setImage(area.image.value_or(QString()), QString());
    }
    // New tiles have no size of their own yet, and no layout pass need follow a reload, so the
    // sizes are applied here.
    applyItemSize();
}

void TourismAreasVC::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    // The tiles are updated first, so the empty view is set on a grid that already matches the
    // presenter's list.
    reloadCells();
    CollectionViewEmptyState::setEmptyView(collectionView, error);
}

void TourismAreasVC::showApiError(const CustomAPIError& error)
{
    reloadCells();
    CollectionViewEmptyState::showEmptyView(collectionView, error, AppColors::background());
    CollectionViewEmptyState::reloadDataOnMain(collectionView);
}

void TourismAreasVC::openArea(const AreaModel& area)
{
    // Each tap creates a new screen, which gets its own copy of the area.
    navigator().push(new TourguidesAndProgramsVC(area));
}

void TourismAreasVC::openPlanner(QuendalAiType type)
{
    navigator().push(new VeltoAiWebVC(type));
}
