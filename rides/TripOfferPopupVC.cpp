/*
 * Shows the state of an offer as the single row of a table on a white card at the bottom of the
 * screen. viewDidLoad turns the offer's status id into a state, and makeRow builds the matching
 * widget once; a later change to the offer does not rebuild it. An event filter keeps the row as
 * tall as the table and the card's top corners rounded as sizes change. Taps come back from the
 * row through the popup delegate methods and are passed on to the opener's delegate.
 */
#include "rides/TripOfferPopupVC.h"

#include "platform/Dispatch.h"
#include "prebook/core/TripOfferPopupVCDelegate.h"
#include "rides/DriverInfoTableViewCell.h"
#include "rides/NoResultTableViewCell.h"
#include "rides/SearchDriverTableViewCell.h"
#include "ui/Accessibility.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CancelAnimatedView.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QVBoxLayout>

namespace {

// The canceled state's row: a plain white cell that says the trip is no more.
QWidget* canceledRow()
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("canceledRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    // The name selector limits the white background to the row, so the mark and the label do not
    // inherit it.
    row->setStyleSheet(QStringLiteral("#canceledRow { background: white; }"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addStretch(1);
    auto* mark = new CancelAnimatedView(row);
    mark->setFixedSize(72, 72);
    mark->animate();
    column->addWidget(mark, 0, Qt::AlignHCenter);
    auto* message = new QLabel(L(QStringLiteral("trip_status_canceled")), row);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setFont(AppFont::font(AppFont::Weight::medium, 17));
    message->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    column->addWidget(message);
    column->addStretch(1);
    return row;
}

// The ride request's rows on the popup's white card.
void whiten(QWidget* row)
{
    // The row needs its object name before this call, because the selector below is built from it.
    // Without this attribute, a custom widget class may not paint a style sheet background.
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(row->objectName()));
}

} // namespace

TripOfferPopupVC::TripOfferPopupVC()
    : BaseVC(QColor(Qt::transparent))
{
}

void TripOfferPopupVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // A missing offer or a missing status id counts as 1, and an id that maps to no state falls
    // back to pending on the next line.
    const qint64 status = offer ? offer->offerTripStatusId.value_or(1) : 1;
    offerRequestStaus = offerRequestStatus(status).value_or(OfferRequestStatus::pending);

    // The screen below shows through a 30 % black backdrop.
    QPalette backdrop = view()->palette();
    // An alpha of 76 out of 255 is about 0.3.
    backdrop.setColor(QPalette::Window, QColor(0, 0, 0, 76));
    view()->setPalette(backdrop);
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    // The empty space above has stretch 2 and the card has 3, so on a view 800 high they get about
    // 320 and 480.
    layout->addStretch(2);
    topRoundedView = new QWidget(view());
    topRoundedView->setObjectName(QStringLiteral("topRoundedView"));
    ViewStyle::of(topRoundedView)->setBackgroundColor(QColor(Qt::white));
    auto* card = new QVBoxLayout(topRoundedView);
    card->setContentsMargins(0, 30, 0, 0);
    tableView = new QListWidget(topRoundedView);
    // Its rows hold buttons a screen reader has to reach.
    Accessibility::exposeRowControls(tableView);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: white; border: none; }"));
    card->addWidget(tableView);
    layout->addWidget(topRoundedView, 3);

    auto* item = new QListWidgetItem(tableView);
    // The table takes ownership of the widget, which is why makeRow gives it no parent.
    tableView->setItemWidget(item, makeRow());
    // The row's height is set from the viewport's resize events, so the filter has to be in place
    // to catch them.
    tableView->viewport()->installEventFilter(this);
    topRoundedView->installEventFilter(this);

    Dispatch::main(
        [this] {
            ViewStyle::of(topRoundedView)
                ->roundCorners(ViewStyle::TopLeft | ViewStyle::TopRight, 50);
        },
        this);
}

QWidget* TripOfferPopupVC::makeRow()
{
    // Each interactive row gets this popup as its delegate; the canceled row has nothing to tap
    // and gets none.
    switch (offerRequestStaus) {
    case OfferRequestStatus::pending: {
        auto* cell = new SearchDriverTableViewCell;
        cell->setObjectName(searchCellIdentifier);
        whiten(cell);
        cell->activityIndicator->startAnimating();
        cell->delegate = this;
        return cell;
    }
    case OfferRequestStatus::accepted: {
        auto* cell = new DriverInfoTableViewCell;
        cell->setObjectName(driverCellIdentifier);
        cell->delegate = this;
        // The offer is set first, so that the two calls below find it in the cell.
        cell->offerRequest = offer;
        cell->fillCaptain();
        cell->requestArrivalTime();
        return cell;
    }
    case OfferRequestStatus::canceled:
        return canceledRow();
    case OfferRequestStatus::notFound: {
        auto* cell = new NoResultTableViewCell;
        cell->setObjectName(refreshCellIdentifier);
        whiten(cell);
        cell->delegate = this;
        return cell;
    }
    }
    // Reached only by a value that none of the cases names; the table still gets a widget.
    return new QWidget;
}

QWidget* TripOfferPopupVC::row() const
{
    // Null until viewDidLoad has created the table and its item.
    return tableView && tableView->count() ? tableView->itemWidget(tableView->item(0)) : nullptr;
}

bool TripOfferPopupVC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        // The one row is as tall as the table.
        if (tableView && watched == tableView->viewport() && tableView->count())
            tableView->item(0)->setSizeHint(tableView->viewport()->size());
        // The rounded shape follows the card's size.
        if (watched == topRoundedView)
            ViewStyle::of(topRoundedView)
                ->roundCorners(ViewStyle::TopLeft | ViewStyle::TopRight, 50);
    }
    // The filter only watches: the event goes on, so the table and the card still handle their own
    // resize.
    return BaseVC::eventFilter(watched, event);
}

void TripOfferPopupVC::offerTripPopupDidChoose(bool track)
{
    // The delegate is held as a QObject, so the cast looks for the interface at run time. If the
    // delegate is null, already destroyed or of another type, the choice goes nowhere.
    if (auto* target = dynamic_cast<TripOfferPopupVCDelegate*>(delegate.data()))
        target->tripOfferPopupDidFinish(track, track ? offer : std::nullopt);
}

void TripOfferPopupVC::offerTripPopupDidTapBack()
{
    if (auto* target = dynamic_cast<TripOfferPopupVCDelegate*>(delegate.data()))
        target->tripOfferPopupDidTapBack();
}

void TripOfferPopupVC::noResultCellDidTapRefresh()
{
    // A refresh tap reaches the opener as a tap on back; the search is not restarted here.
    offerTripPopupDidTapBack();
}
