/*
 * Shows an area's guides as a list of cards, one row per guide. viewDidLoad() builds the table and
 * asks the presenter for page 0; the presenter answers through reloadGuides() or showError(), and
 * both bring the rows in line with presenter->tourGuides. A tap or the reserve button hands back a
 * cell, which rowOf() turns into a row number and the presenter into a guide to open. This works
 * because reloadRows() puts guide i in row i.
 */
#include "tourism/TourGuidesVC.h"

#include "app/Coordinator.h"
#include "platform/Dispatch.h"
#include "tourism/TourGuideTableViewCell.h"
#include "tourism/TourGuidesPresenter.h"
#include "ui/Accessibility.h"
#include "ui/AppColors.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"

#include <QListWidget>
#include <QVBoxLayout>

TourGuidesVC::TourGuidesVC(const AreaModel& area)
    : ViewControllerWithTitle(QStringLiteral("tour_guides_screen_title"), AppColors::main())
    , areaModel(area)
{
}

void TourGuidesVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // The second this makes the screen the QObject parent, so the presenter is deleted with it.
    presenter = new TourGuidesPresenter(this, areaModel, this);
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 0, 0, 0);
    tableView = new QListWidget(view());
    // Its rows hold buttons a screen reader has to reach.
    Accessibility::exposeRowControls(tableView);
    column->addWidget(tableView);
    // The table must be ready before the first request, because the presenter's answers are
    // written into it.
    setupTableView();
    presenter->reset();
    presenter->getTourGuides(0);
}

void TourGuidesVC::setupTableView()
{
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: #f8f8f8; }"));
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The list's own selection and focus are off; a choice arrives through the tapped() signal of
    // the cell.
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    TableViewEmptyState::setShowsSeparators(tableView, false);
    RefreshControl* refresh = RefreshControl::attach(tableView);
    refresh->setProperty("tintColor", AppColors::main());
    connect(refresh, &RefreshControl::valueChanged, this, &TourGuidesVC::refreshReports);
}

void TourGuidesVC::refreshReports()
{
    // Only the presenter's list is emptied here. The old rows stay visible until the answer comes
    // and reloadRows() runs.
    presenter->reset();
    presenter->getTourGuides(0);
    if (RefreshControl* refresh = RefreshControl::of(tableView))
        refresh->endRefreshingAfterPause();
}

TourGuideTableViewCell* TourGuidesVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<TourGuideTableViewCell*>(tableView->itemWidget(tableView->item(row)));
}

// The row is searched for on each call, not stored in the cell, so it is right for the table as it
// stands. A cell that is no longer in the table gives -1, which callers must check.
int TourGuidesVC::rowOf(const TourGuideTableViewCell* cell) const
{
    for (int row = 0; tableView && row < tableView->count(); ++row) {
        if (cellAt(row) == cell)
            return row;
    }
    return -1;
}

void TourGuidesVC::reloadRows()
{
    const QList<TourGuideModel>& guides = presenter->tourGuides;
    // Surplus rows go from the end, so the remaining ones keep their numbers: with 10 rows and 7
    // guides, rows 9, 8 and 7 are removed. takeItem() gives up ownership of the item, hence the
    // delete.
    while (tableView->count() > guides.size())
        delete tableView->takeItem(tableView->count() - 1);
    for (int i = 0; i < guides.size(); ++i) {
        TourGuideTableViewCell* cell = cellAt(i);
        if (cell) {
            cell->prepareForReuse();
        } else {
            auto* item = new QListWidgetItem(tableView);
            cell = new TourGuideTableViewCell;
            cell->delegate = this;
            tableView->setItemWidget(item, cell);
            // Connected only when the cell is created. Doing it for reused cells too would open
            // the guide once more per reload on a single tap.
            connect(cell, &TourGuideTableViewCell::tapped, this, [this, cell] {
                if (const int row = rowOf(cell); row >= 0)
                    presenter->openGuide(row);
            });
        }
        cell->configure(guides.at(i));
        // Must follow configure(), since the height depends on the texts just set. Only the height
        // comes from the cell; the width of 0 asks for no more than the list has.
        tableView->item(i)->setSizeHint(QSize(0, cell->sizeHint().height()));
    }
}

void TourGuidesVC::reloadGuides(int count)
{
    Dispatch::main(
        [this, count] {
            reloadRows();
            TableViewEmptyState::finishReload(
                tableView, std::nullopt, ErrorType::noTourGuides, count, false);
        },
        this);
}

void TourGuidesVC::showError(ErrorType error)
{
    Dispatch::main(
        [this, error] {
            // The rows are rebuilt on failure too, so those left over from before a refresh give
            // way to what the presenter holds now.
            reloadRows();
            TableViewEmptyState::finishReload(tableView, error, ErrorType::noTourGuides, 0, false);
        },
        this);
}

void TourGuidesVC::openGuideDetails(const TourGuideModel& guide, const AreaModel& area)
{
    Coordinator::openTourGuideDetails(guide, area, navigationController());
}

void TourGuidesVC::openGuide(TourGuideTableViewCell* cell)
{
    // The reserve button takes the same path as a tap on the card, ending in openGuideDetails().
    if (const int row = rowOf(cell); row >= 0)
        presenter->openGuide(row);
}

void TourGuidesVC::showPrograms(TourGuideTableViewCell* cell)
{
    // The row is found; nothing more is shown from the guides tab.
    Q_UNUSED(rowOf(cell))
}
