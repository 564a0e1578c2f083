#include "rides/TripOfferPopupVC.h"

#include "platform/Dispatch.h"
#include "prebook/core/TripOfferPopupVCDelegate.h"
#include "rides/DriverInfoTableViewCell.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* centred(const QString& text, AppFont::Weight weight, qreal size, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(AppFont::font(weight, size));
    return label;
}

// A white row; an empty name gives the plain empty cell.
QWidget* plainRow(const QString& name = {})
{
    auto* row = new QWidget;
    row->setObjectName(name);
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("background: white;"));
    return row;
}

// The searching row: a running spinner and its caption.
QWidget* searchingRow(const QString& name)
{
    QWidget* row = plainRow(name);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addStretch(1);
    auto* spinner = new ActivityIndicatorView(AppColors::main(), row);
    spinner->startAnimating();
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addWidget(
        centred(L(QStringLiteral("search_for_captain")), AppFont::Weight::semiBold, 16, row));
    column->addStretch(2);
    return row;
}

// The no-captain row, whose button goes to the popup.
QWidget* noCaptainRow(const QString& name, TripOfferPopupVC* popup)
{
    QWidget* row = plainRow(name);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(16);
    column->addStretch(1);
    column->addWidget(
        centred(L(QStringLiteral("No_Drivers_Found")), AppFont::Weight::semiBold, 16, row));
    auto* back = new QPushButton(L(QStringLiteral("Retry")), row);
    back->setFixedHeight(44);
    back->setFont(AppFont::font(AppFont::Weight::medium, 14));
    back->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: "
                                       "none; border-radius: 22px; }")
                            .arg(AppColors::main().name()));
    QObject::connect(
        back, &QPushButton::clicked, popup, [popup] { popup->offerTripPopupDidTapBack(); });
    column->addWidget(back);
    column->addStretch(2);
    return row;
}

} // namespace

TripOfferPopupVC::TripOfferPopupVC()
    : BaseVC(QColor(Qt::transparent))
{
}

void TripOfferPopupVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    const qint64 status = offer ? offer->offerTripStatusId.value_or(1) : 1;
    offerRequestStaus = offerRequestStatus(status).value_or(OfferRequestStatus::pending);

    // The screen below shows through a 30 % black backdrop.
    QPalette backdrop = view()->palette();
    backdrop.setColor(QPalette::Window, QColor(0, 0, 0, 76));
    view()->setPalette(backdrop);
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(2);
    topRoundedView = new QWidget(view());
    topRoundedView->setObjectName(QStringLiteral("topRoundedView"));
    ViewStyle::of(topRoundedView)->setBackgroundColor(QColor(Qt::white));
    auto* card = new QVBoxLayout(topRoundedView);
    card->setContentsMargins(0, 30, 0, 0);
    tableView = new QListWidget(topRoundedView);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: white; border: none; }"));
    card->addWidget(tableView);
    layout->addWidget(topRoundedView, 3);

    auto* item = new QListWidgetItem(tableView);
    tableView->setItemWidget(item, makeRow());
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
    switch (offerRequestStaus) {
    case OfferRequestStatus::pending:
        return searchingRow(searchCellIdentifier);
    case OfferRequestStatus::accepted: {
        auto* cell = new DriverInfoTableViewCell;
        cell->setObjectName(driverCellIdentifier);
        cell->delegate = this;
        cell->offerRequest = offer;
        cell->fillCaptain();
        cell->requestArrivalTime();
        return cell;
    }
    case OfferRequestStatus::canceled:
        return plainRow();
    case OfferRequestStatus::notFound:
        return noCaptainRow(refreshCellIdentifier, this);
    }
    return new QWidget;
}

QWidget* TripOfferPopupVC::row() const
{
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
    return BaseVC::eventFilter(watched, event);
}

void TripOfferPopupVC::offerTripPopupDidChoose(bool track)
{
    if (auto* target = dynamic_cast<TripOfferPopupVCDelegate*>(delegate.data()))
        target->tripOfferPopupDidFinish(track, track ? offer : std::nullopt);
}

void TripOfferPopupVC::offerTripPopupDidTapBack()
{
    if (auto* target = dynamic_cast<TripOfferPopupVCDelegate*>(delegate.data()))
        target->tripOfferPopupDidTapBack();
}
