/*
 * Shows the car categories as a two-column grid and saves the one the user picks. The presenter
 * holds the categories and the choice; this screen rebuilds its cells from them when a reply
 * arrives and writes the choice back in selectItem(). Saving asks for confirmation and then leaves
 * the request to the presenter, which reports success to the screen's delegate. Cell sizes follow
 * the screen's width and are worked out again on each resize and rebuild.
 */
#include "cars/EditCarCategoryVC.h"

#include "cars/CarCategoryCollectionViewCell.h"
#include "cars/EditCarCategoryPresenter.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/CollectionViewEmptyState.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"

#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

// The presenter is created before loadViewIfNeeded(), because viewDidLoad() starts the first
// request through it. The delegate is not set yet at that point; it is needed when a change
// succeeds.
EditCarCategoryVC::EditCarCategoryVC(const CarsModel& car, int carIndex)
    : BaseVC(AppColors::main())
    , carIndex(carIndex)
    , presenter(new EditCarCategoryPresenter(car, this))
{
    loadViewIfNeeded();
    // Without auto-fill a child widget would not paint the palette's window colour.
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, QColor(QStringLiteral("#FFFAFA")));
    setPalette(page);
}

double EditCarCategoryVC::itemSide(double collectionWidth)
{
    // Half the width, less 5 and the side inset: a width of 400 gives 195 - insetX.
    return collectionWidth * 0.5 - 5 - insetX;
}

void EditCarCategoryVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle(L(QStringLiteral("edit_car_category")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(12);
    collectionView = new QListWidget(this);
    auto* grid = new QVBoxLayout;
    // The grid reaches half a paddingSpace further out on both sides than the save button, which
    // keeps the full insetX.
    grid->setContentsMargins(insetX - paddingSpace / 2, insetY, insetX - paddingSpace / 2, 0);
    grid->addWidget(collectionView);
    column->addLayout(grid, 1);
    saveButton = new CustomButton(this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setButtonBackground(AppColors::main());
    saveButton->setFixedHeight(50);
    saveButton->setText(L(QStringLiteral("save_button")));
    auto* buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(insetX, 0, insetX, 0);
    buttonRow->addWidget(saveButton);
    column->addLayout(buttonRow);
    setupCollectionView();
    connect(saveButton, &QPushButton::clicked, this, &EditCarCategoryVC::save);
    presenter->getCategories();
}

void EditCarCategoryVC::setupCollectionView()
{
    collectionView->setObjectName(QStringLiteral("collectionView"));
    collectionView->setFrameShape(QFrame::NoFrame);
    collectionView->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; }"
                       " QListWidget::item:selected { background: transparent; }"));
    collectionView->setViewMode(QListView::IconMode);
    collectionView->setFlow(QListView::LeftToRight);
    collectionView->setWrapping(true);
    collectionView->setResizeMode(QListView::Adjust);
    collectionView->setMovement(QListView::Static);
    // The list's own selection is off; the mark on the chosen cell is set by selectItem().
    collectionView->setSelectionMode(QAbstractItemView::NoSelection);
    collectionView->setFocusPolicy(Qt::NoFocus);
    collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void EditCarCategoryVC::resizeEvent(QResizeEvent* event)
{
    BaseVC::resizeEvent(event);
    layoutItems();
}

void EditCarCategoryVC::layoutItems()
{
    // A resize can arrive before viewDidLoad() has made the list.
    if (!collectionView)
        return;
    const int side = int(itemSide(width()));
    // Two columns of the viewport's halves; the item sits in its column's middle.
    const int column = std::max(side, collectionView->viewport()->width() / itemsPerRow - 1);
    collectionView->setGridSize(QSize(column, side + paddingSpace));
    for (int i = 0; i < collectionView->count(); ++i) {
        collectionView->item(i)->setSizeHint(QSize(side, side));
        // The hint sizes the item, but the cell is a widget of its own and needs the same size.
        if (CarCategoryCollectionViewCell* cell = cellAt(i))
            cell->setFixedSize(side, side);
    }
}

CarCategoryCollectionViewCell* EditCarCategoryVC::cellAt(int item) const
{
    if (!collectionView || item < 0 || item >= collectionView->count())
        return nullptr;
    return qobject_cast<CarCategoryCollectionViewCell*>(
        collectionView->itemWidget(collectionView->item(item)));
}

void EditCarCategoryVC::reloadCategories()
{
    // Starts from an empty grid, so item i matches category i; the tap handlers below rely on that
    // when they capture i.
    collectionView->clear();
    for (int i = 0; i < presenter->categories.size(); ++i) {
        auto* item = new QListWidgetItem(collectionView);
        auto* cell = new CarCategoryCollectionViewCell;
        cell->configure(i, *presenter);
        connect(cell, &CarCategoryCollectionViewCell::tapped, this, [this, i] { selectItem(i); });
        collectionView->setItemWidget(item, cell);
    }
    // Comes after the loop because the new items and cells get their size here.
    layoutItems();
}

void EditCarCategoryVC::selectItem(int item)
{
    if (item < 0 || item >= presenter->categories.size())
        return;
    // The category is copied, so the choice does not depend on the list staying as it is.
    presenter->selectedCategory = presenter->categories.at(item);
    for (int i = 0; i < collectionView->count(); ++i) {
        // Sets the mark on the tapped cell and clears it on the others, so a single one stays
        // marked.
        if (CarCategoryCollectionViewCell* cell = cellAt(i))
            cell->setSelected(i == item);
    }
}

void EditCarCategoryVC::save()
{
    // The alert is answered later, when the screen may already be closed; the weak pointer lets
    // the handler notice that.
    QPointer<EditCarCategoryVC> self(this);
    showLocalizedAlert(this, QStringLiteral("alert"), QStringLiteral("modify_car_category_note"),
        QStringLiteral("ok"), QStringLiteral("Cancel"), [self](bool ok) {
            if (!ok || !self)
                return;
            // Read after the confirmation. With no category chosen, or with an id missing on
            // either side, no request is sent.
            const auto& category = self->presenter->selectedCategory;
            const auto& carId = self->presenter->selectedCar.id;
            if (!category || !category->id || !carId)
                return;
            self->presenter->changeCategory(*carId, *category->id);
        });
}

// Just sends the request again; the cells stay until the reply is handled.
void EditCarCategoryVC::refresh()
{
    presenter->getCategories();
}

// Rebuilds the cells before the empty view is set or removed, so both reflect the presenter's
// current categories.
void EditCarCategoryVC::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    reloadCategories();
    if (error)
        CollectionViewEmptyState::showEmptyView(collectionView, *error, AppColors::background());
    else
        CollectionViewEmptyState::setEmptyView(collectionView, std::nullopt);
    CollectionViewEmptyState::reloadDataOnMain(collectionView);
}

void EditCarCategoryVC::showApiError(const CustomAPIError& error)
{
    // The presenter has already emptied its categories, so this removes the old cells before the
    // error is shown.
    reloadCategories();
    CollectionViewEmptyState::showEmptyView(collectionView, error, AppColors::background());
    CollectionViewEmptyState::reloadDataOnMain(collectionView);
}
