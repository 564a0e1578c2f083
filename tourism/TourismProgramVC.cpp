/*
 * Shows an area's programmes as a list of cell widgets with pull to refresh, and opens the address
 * of a tapped one. viewDidLoad makes the presenter and the list, then requests page 0; the answer
 * comes back as reloadPrograms or showError. Both pass through Dispatch::main, bring the rows in
 * line with the presenter's list and settle the empty state. Row heights depend on the viewport's
 * width, so they are worked out again after a reload and on a resize.
 */
#include "tourism/TourismProgramVC.h"

#include "app/Helper.h"
#include "app/core/UrlOpener.h"
#include "platform/Dispatch.h"
#include "tourism/ProgramTableViewCell.h"
#include "tourism/TourismProgramPresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/Toast.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The picture's height and the row's insets.
constexpr int minimumRowHeight = 136;
// The rows' margins on either side (the separators' inset).
constexpr int rowInset = 16;
constexpr int separatorWidth = 1;
} // namespace

TourismProgramVC::TourismProgramVC(const AreaModel& area)
    : ViewControllerWithTitle(QStringLiteral("tour_guides_screen_title"), AppColors::main())
    , areaModel(area)
{
}

void TourismProgramVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // The first argument is the screen the presenter reports to, held weakly; the last is the Qt
    // parent that deletes it.
    presenter = new TourismProgramPresenter(this, areaModel, this);
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 0, 0, 0);
    tableView = new QListWidget(view());
    column->addWidget(tableView);
    setupTableView();
    presenter->reset();
    presenter->getPrograms(0);
}

void TourismProgramVC::setupTableView()
{
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    // In the style sheet below, arg() fills the lowest-numbered marker left, so colour, inset and
    // separator width must keep this order although %3 stands before %2 in the text.
    const QColor background
        = AppColors::asset(QStringLiteral("background Color")).value_or(AppColors::background());
    // Single-line separators, inset 16 on both sides.
    tableView->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; }"
                       " QListWidget::item { border-bottom: %3px solid #CECECE;"
                       " margin-left: %2px; margin-right: %2px; }")
            .arg(background.name())
            .arg(rowInset)
            .arg(separatorWidth));
    // With both bars off, neither can take width from the viewport, the width fitRowHeights
    // measures with.
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Taps arrive through each cell's tapped signal, so the list needs no selection of its own.
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    // The viewport is watched rather than the list, since its width is the one the rows get.
    tableView->viewport()->installEventFilter(this);
    RefreshControl* refresh = RefreshControl::attach(tableView);
    refresh->setProperty("tintColor", AppColors::main());
    connect(refresh, &RefreshControl::valueChanged, this, &TourismProgramVC::refreshReports);
}

void TourismProgramVC::refreshReports()
{
    // This empties the presenter's list while the old rows stay on screen until reloadRows runs. A
    // tap in between finds no programme at its index and is ignored.
    presenter->reset();
    presenter->getPrograms(0);
    // The control is told to end right after the request goes out, not when the reply comes.
    if (RefreshControl* refresh = RefreshControl::of(tableView))
        refresh->endRefreshingAfterPause();
}

// Null means no list, a row out of range, or an item without such a cell. reloadRows relies on
// this to tell which rows it still has to create.
ProgramTableViewCell* TourismProgramVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<ProgramTableViewCell*>(tableView->itemWidget(tableView->item(row)));
}

void TourismProgramVC::configureCell(
    ProgramTableViewCell* cell, const TourismProgramModel& program) const
{
    cell->programNameLabel->setText(program.displayName());
    cell->programDescLabel->setText(ProgramTableViewCell::fixedDescription);
    cell->areaImageView->setImage(program.imageURL.value_or(QString()), QString());
    // A programme without a price is shown with the price 0.
    const QString price = formatPrice(program.price.value_or(0));
    QString text = L(QStringLiteral("start_with_%@"));
    // %@ is not a marker QString::arg knows, so it is replaced by hand. A template "from %@" with
    // the price "50" becomes "from 50", and the same "50" is then handed to attributedText.
    text.replace(QStringLiteral("%@"), price);
    cell->priceLabel->setText(Helper::attributedText(text, price, 25).toHtml());
}

void TourismProgramVC::reloadRows()
{
    const QList<TourismProgramModel>& programs = presenter->programs;
    // Surplus rows go from the end, and takeItem hands the item to the caller, hence the delete.
    // With 5 rows and 3 programmes, rows 4 and 3 are removed and rows 0 to 2 are reused.
    while (tableView->count() > programs.size())
        delete tableView->takeItem(tableView->count() - 1);
    for (int i = 0; i < programs.size(); ++i) {
        ProgramTableViewCell* cell = cellAt(i);
        // Building an item with the list as its parent appends it, so a new row lands at index i.
        // With 3 rows and 5 programmes, only i = 3 and i = 4 come here.
        if (!cell) {
            auto* item = new QListWidgetItem(tableView);
            cell = new ProgramTableViewCell;
            tableView->setItemWidget(item, cell);
            // The row is looked up at the time of the tap instead of being captured, so it is the
            // cell's present position that reaches openProgram.
            connect(cell, &ProgramTableViewCell::tapped, this, [this, cell] {
                for (int row = 0; row < tableView->count(); ++row) {
                    if (cellAt(row) == cell)
                        presenter->openProgram(row);
                }
            });
        }
        configureCell(cell, programs.at(i));
    }
    // Heights come last because they depend on the texts just set.
    fitRowHeights();
}

void TourismProgramVC::fitRowHeights()
{
    // Wrapped texts need the row's width to know their height: the list's less the
    // rows' margins.
    const int width = tableView->viewport()->width() - 2 * rowInset;
    for (int i = 0; i < tableView->count(); ++i) {
        ProgramTableViewCell* cell = cellAt(i);
        if (!cell)
            continue;
        // A width of zero or less can't wrap text, so the cell's own size hint stands in. A
        // viewport 375 wide leaves 343 for the row: a content height of 150 gives 151 with the
        // separator, while 100 gives the minimum of 136, if the cell's hint is no larger.
        const int height = width > 0 && cell->layout() ? cell->layout()->totalHeightForWidth(width)
                                                       : cell->sizeHint().height();
        // The separator line takes its pixel from the row.
        const QSize hint(
            0, std::max({ height + separatorWidth, cell->sizeHint().height(), minimumRowHeight }));
        if (tableView->item(i)->sizeHint() != hint)
            tableView->item(i)->setSizeHint(hint);
    }
}

// New row heights can't change the viewport's width, as the scroll bars are off, so this does not
// set off itself again. The event is passed on to the base class in either case.
bool TourismProgramVC::eventFilter(QObject* watched, QEvent* event)
{
    if (tableView && watched == tableView->viewport() && event->type() == QEvent::Resize)
        fitRowHeights();
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void TourismProgramVC::reloadPrograms(int count)
{
    Dispatch::main(
        [this, count] {
            reloadRows();
            TableViewEmptyState::finishReload(
                tableView, std::nullopt, ErrorType::noTourismPrograms, count, true);
        },
        this);
}

void TourismProgramVC::showError(ErrorType error)
{
    Dispatch::main(
        [this, error] {
            // The rows are brought in line here too; otherwise programmes cleared by a refresh
            // would stay on screen beside the error.
            reloadRows();
            TableViewEmptyState::finishReload(
                tableView, error, ErrorType::noTourismPrograms, 0, false);
        },
        this);
}

void TourismProgramVC::openProgramURL(const QString& address)
{
    // Only a strictly parsed http or https address goes to the desktop.
    const QUrl url(address, QUrl::StrictMode);
    // QUrl lower-cases the scheme, so "HTTPS" passes as well. A mailto or file address, or one
    // with no scheme at all, ends in the toast.
    const bool web = url.isValid() && !address.isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    if (!web || !UrlOpener::canOpen(url)) {
        Dispatch::main(
            [] { showToast(ToastTheme::info, QString(), L(QStringLiteral("url_is_invalid"))); },
            this);
        return;
    }
    Helper::openURLString(address);
}
