/*
 * Shows the captain's cars as a table and turns taps into presenter requests. A tap arrives with
 * its cell, rowOf() finds the row, and the presenter is asked by car id; its answers come back
 * through the delegate methods, which update the table inside Dispatch::main blocks. Rows are
 * matched to presenter->listItems by position, so the table holds no car data of its own beyond
 * what the cells display. The add and category screens report back through carAdded() and
 * carCategoryChanged(), which close them and bring the list up to date.
 */
#include "cars/CarsViewController.h"

#include "app/Coordinator.h"
#include "cars/CarsTableViewCell.h"
#include "cars/EditCarCategoryVC.h"
#include "cars/core/CarsPresenter.h"
#include "platform/Dispatch.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/Accessibility.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/KVXCheckBoxGroup.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/Toast.h"

#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QVBoxLayout>

// The presenter is a child of the screen and is destroyed with it. The first request waits for
// viewDidLoad().
CarsViewController::CarsViewController(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
    , presenter(new CarsPresenter(this))
{
}

void CarsViewController::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // The radio group is static and outlives the screen, so it is emptied before this screen's
    // rows are built. Their constructors join the group, and emptying it later would drop them
    // again.
    CarsTableViewCell::carsRadioGroup().setCheckBoxes({});
    // Must come before getAllCars(), whose answers reach this screen through the delegate.
    presenter->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 24);
    column->setSpacing(12);
    tableView = new QListWidget(this);
    // Its rows hold buttons a screen reader has to reach.
    Accessibility::exposeRowControls(tableView);
    column->addWidget(tableView, 1);
    addCarButton = new CustomButton(this);
    addCarButton->setObjectName(QStringLiteral("addCarButton"));
    addCarButton->setButtonBackground(AppColors::main());
    addCarButton->setFixedHeight(50);
    column->addWidget(addCarButton);
    setupTableView();
    presenter->getAllCars();
    addCarButton->setText(L(QStringLiteral("add_car_button_title")));
    connect(addCarButton, &QPushButton::clicked, this, &CarsViewController::addCar);
}

void CarsViewController::setupTableView()
{
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; } QListWidget::item { padding: 0 0 12px 0; }"));
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    // Rows are measured against the viewport's width, so its resizing, not the screen's, is what
    // has to be noticed.
    tableView->viewport()->installEventFilter(this);
    RefreshControl* refresh = RefreshControl::attach(tableView);
    connect(refresh, &RefreshControl::valueChanged, this, &CarsViewController::refreshTransactions);
}

// The spinner's end is requested right here and does not depend on the reply, so a failed request
// cannot leave it turning.
void CarsViewController::refreshTransactions()
{
    presenter->getAllCars();
    if (RefreshControl* refresh = RefreshControl::of(tableView))
        refresh->endRefreshingAfterPause();
}

CarsTableViewCell* CarsViewController::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    // An item without a widget gives null as well, so callers have one case to test.
    return qobject_cast<CarsTableViewCell*>(tableView->itemWidget(tableView->item(row)));
}

// Searches by cell at the time of the tap, because a cell's row shifts when one above it is
// removed. Gives -1 when the cell is not in the table.
int CarsViewController::rowOf(CarsTableViewCell* cell) const
{
    for (int i = 0; i < tableView->count(); ++i) {
        if (cellAt(i) == cell)
            return i;
    }
    return -1;
}

// Reuses the rows that exist and adds or removes the difference at the end. With 5 rows and 3
// cars, rows 4 and 3 go and rows 0 to 2 are filled again.
void CarsViewController::reloadRows()
{
    const int rows = int(presenter->listItems.size());
    while (tableView->count() > rows)
        delete tableView->takeItem(tableView->count() - 1);
    for (int i = 0; i < rows; ++i) {
        CarsTableViewCell* cell = cellAt(i);
        if (!cell) {
            // An item made with the table as its parent appends itself, so a row that did not
            // exist yet lands at position i.
            auto* item = new QListWidgetItem(tableView);
            cell = new CarsTableViewCell;
            tableView->setItemWidget(item, cell);
            // Its height is known only once it is shown, and changes with its texts.
            cell->installEventFilter(this);
        }
        cell->delegate = this;
        cell->configure(i, *presenter);
        // The accessible text is also put on the item, which stands for the row in the list. It
        // has to follow configure(), which composes the name.
        tableView->item(i)->setData(Qt::AccessibleTextRole, cell->accessibleName());
    }
    fitRowHeights();
}

void CarsViewController::fitRowHeights()
{
    // A wrapped title (a long model with its plate) needs the height for the width the
    // row really gets; the cell's own size hint guesses a wider one.
    const int width = tableView->viewport()->width();
    for (int i = 0; i < tableView->count(); ++i) {
        CarsTableViewCell* cell = cellAt(i);
        if (!cell)
            continue;
        // Before the viewport has a width, the size hint stands in; a later resize brings the real
        // height.
        const int height = cell->hasHeightForWidth() && width > 0 ? cell->heightForWidth(width)
                                                                  : cell->sizeHint().height();
        // Width 0 leaves the row's width to the list. A cell 170 px tall gets a hint of 182.
        const QSize hint(0, height + 12); // the gap under each row
        // Setting a hint makes the list lay itself out, which can send the events that lead back
        // here through eventFilter(). Skipping equal hints lets that settle.
        if (tableView->item(i)->sizeHint() != hint)
            tableView->item(i)->setSizeHint(hint);
    }
}

// Measures the rows again when the viewport's width may have changed, or when a cell is shown or
// its layout is invalidated, for example by a longer title. The event is then passed to the base
// class rather than swallowed.
bool CarsViewController::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (tableView && watched == tableView->viewport() && type == QEvent::Resize)
        fitRowHeights();
    else if (qobject_cast<CarsTableViewCell*>(watched)
        && (type == QEvent::Show || type == QEvent::LayoutRequest))
        fitRowHeights();
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void CarsViewController::carDeleted(int index)
{
    Dispatch::main(
        [this, index] {
            CarsTableViewCell* cell = cellAt(index);
            QListWidgetItem* item = tableView->item(index);
            if (!cell || !item)
                return;
            // The row slides out towards the reading end of the line.
            const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
            // Moves just the cell widget by one table width: in a 360 px table x goes from 0 to
            // 360, or to -360 in a right-to-left layout. The item keeps its space until the slide
            // has ended.
            auto* slide = new QPropertyAnimation(cell, "pos");
            slide->setDuration(Animations::slideMs);
            slide->setStartValue(cell->pos());
            slide->setEndValue(
                cell->pos() + QPoint(rightToLeft ? -tableView->width() : tableView->width(), 0));
            QPointer<CarsViewController> self(this);
            QPointer<QListWidget> table(tableView);
            Animations::run(slide, [self, item, table] {
                if (!self || !table)
                    return;
                const int row = table->row(item);
                if (row >= 0)
                    delete table->takeItem(row);
                // Tested after the row has been removed, so the message for an empty list does not
                // appear while the last row is still sliding.
                if (self->presenter->listItems.isEmpty()) {
                    TableViewEmptyState::showEmptyState(
                        table, CustomAPIError::NoCars, AppColors::background());
                    TableViewEmptyState::reloadOnMainQueue(table);
                }
            });
        },
        this);
}

// Fills the one row at index again and then reports success in a toast.
void CarsViewController::defaultCarChanged(int index)
{
    reloadCar(index);
    Dispatch::main(
        [] {
            showToast(ToastTheme::success, L(QStringLiteral("driver_car_change_title")),
                L(QStringLiteral("driver_car_change_body")));
        },
        this);
}

void CarsViewController::reloadCar(int index)
{
    Dispatch::main(
        [this, index] {
            // The row may be gone by the time the block runs; then nothing happens. New texts can
            // wrap differently, so the heights are measured again.
            if (CarsTableViewCell* cell = cellAt(index)) {
                cell->configure(index, *presenter);
                tableView->item(index)->setData(Qt::AccessibleTextRole, cell->accessibleName());
                fitRowHeights();
            }
        },
        this);
}

void CarsViewController::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    Dispatch::main(
        [this, error] {
            // The rows are brought in line with listItems first, with or without an error; a
            // missing error then takes down an earlier empty view.
            reloadRows();
            if (error)
                TableViewEmptyState::showEmptyState(tableView, *error, AppColors::background());
            else
                TableViewEmptyState::setEmptyView(tableView, std::nullopt);
            TableViewEmptyState::reloadOnMainQueue(tableView);
        },
        this);
}

void CarsViewController::showApiError(const CustomAPIError& error)
{
    updateEmptyState(error);
}

// Gives null without a navigation controller or when its top screen is not a car list. Callers
// need the answer before they push, because afterwards the new screen is on top.
QObject* CarsViewController::delegateForPushed()
{
    NavigationController* nav = navigationController();
    return nav && qobject_cast<CarsViewController*>(nav->topViewController()) ? this : nullptr;
}

void CarsViewController::addCar()
{
    Coordinator::openAddCar(addCarButton->text(), delegateForPushed(), navigationController());
}

void CarsViewController::deleteCarTapped(CarsTableViewCell* cell)
{
    const int row = rowOf(cell);
    if (row < 0 || row >= presenter->listItems.size())
        return;
    // Copied before the alert opens, because the list can be refreshed while the question is on
    // screen.
    const std::optional<qint64> carId = presenter->listItems.at(row).id;
    QPointer<CarsViewController> self(this);
    showLocalizedAlert(this, QStringLiteral("Delete Car"), QStringLiteral("Are_you_sure?"),
        QStringLiteral("ok"), QStringLiteral("Cancel"), [self, row, carId](bool ok) {
            if (!ok || !self || !carId || row >= self->presenter->listItems.size())
                return;
            // Confirmed for the car that was asked about, wherever it is now.
            self->presenter->deleteCar(*carId, row);
        });
}

void CarsViewController::editCategoryTapped(CarsTableViewCell* cell)
{
    const int row = rowOf(cell);
    // The stack is tested before the screen is created, since without one nothing would take the
    // new screen over.
    if (row < 0 || row >= presenter->listItems.size() || !navigator().stack())
        return;
    // The car is copied into the grid's presenter, so a refresh of this list does not alter it
    // there. The row travels along and returns as the index of carCategoryChanged().
    auto* screen = new EditCarCategoryVC(presenter->listItems.at(row), row);
    screen->delegate = delegateForPushed();
    navigator().push(screen);
}

void CarsViewController::defaultCarTapped(CarsTableViewCell* cell)
{
    const int row = rowOf(cell);
    if (row < 0 || row >= presenter->listItems.size())
        return;
    // A car without an id cannot be named in a request, so the tap sends nothing.
    if (const std::optional<qint64> carId = presenter->listItems.at(row).id)
        presenter->setDefaultCar(*carId, row);
}

// No car is handed over, so the whole list is fetched again to show the new one.
void CarsViewController::carAdded()
{
    if (NavigationController* nav = navigationController())
        nav->popViewController(true);
    presenter->getAllCars();
}

// The reply already carries the car, so the stored one is updated without fetching the list. The
// index is the row from when the grid was opened and may be out of date.
void CarsViewController::carCategoryChanged(const CarsModel& car, int index)
{
    if (NavigationController* nav = navigationController())
        nav->popViewController(true);
    presenter->updateCarCategory(car, index);
}
