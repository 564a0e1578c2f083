/*
 * Shows one prebooked trip and adapts it to the user: passengers get the table of captains'
 * offers, others the form to make an offer and the panel with their own. The screen builds its
 * widgets, registers itself with the presenter and asks for the trip; reloadTripDetails then
 * copies the loaded trip into the cards. Taps go to the presenter, with a confirmation first for
 * cancelling, deleting and sending an offer. The offers table is rebuilt whole and sized to its
 * rows, because the outer view does the scrolling.
 */
#include "prebook/PrebookingTripDetailsVC.h"

#include "app/Coordinator.h"
#include "app/core/NumberText.h"
#include "auth/core/AppUser.h"
#include "platform/Dispatch.h"
#include "platform/NumberReader.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "prebook/AddOfferView.h"
#include "prebook/MyOfferView.h"
#include "prebook/OfferTextField.h"
#include "prebook/OffersHeader.h"
#include "prebook/PrebookDetailsPresenter.h"
#include "prebook/PrebookOfferTableViewCell.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripCodeView.h"
#include "trips/TripInfoView.h"
#include "trips/core/TripDate.h"
#include "ui/Accessibility.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ListPaging.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/ViewStyle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QColor mainColour = QColor(QStringLiteral("#3DA0D8"));

// Asks for the account's user type, which picks the blocks to show. The presenter's
// isTripPassenger is a separate test, based on a reservation in this trip, and steers the two
// action buttons.
bool isPassenger()
{
    return AppUser::shared().userType() == UserType::passenger;
}

// Made without a parent; adding the button to the column's layout gives it one.
QPushButton* actionButton(const QString& key, const QString& style)
{
    auto* button = new QPushButton(L(key));
    button->setFont(AppFont::font(AppFont::Weight::medium, 16));
    button->setMinimumHeight(50);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}
} // namespace

// The presenter exists from construction, but it gets its delegates and its first request in
// viewDidLoad.
PrebookingTripDetailsVC::PrebookingTripDetailsVC(qint64 tripId)
    : ViewControllerWithTitle(QStringLiteral("trip_details_screen_title"), mainColour)
    , id(tripId)
    , presenterObject(std::make_unique<PrebookDetailsPresenter>(tripId))
{
}

// Defaulted here because destroying the presenter needs its complete type, which this file
// includes.
PrebookingTripDetailsVC::~PrebookingTripDetailsVC() = default;

// Creates the widgets and their order in the column, with no trip data. It has to run before
// anything that touches a card or button, since those pointers are set here.
void PrebookingTripDetailsVC::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollView = new QScrollArea(this);
    // The column follows the width of the viewport, so the cards fill the screen with no sideways
    // scrolling.
    scrollView->setWidgetResizable(true);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scrollView);
    auto* column = new QWidget;
    ViewStyle::of(column)->setBackgroundColor(AppColors::background());
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 12, 0, 24);
    // The trip cards keep their own side margins; the screen's own blocks get the same.
    auto inset = [layout](QWidget* view) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 16, 0);
        row->addWidget(view);
        layout->addLayout(row);
    };
    layout->setSpacing(12);

    tripInfoView = new TripInfoView(column);
    layout->addWidget(tripInfoView);

    paymentView = new QWidget(column);
    ViewStyle::of(paymentView)->setBackgroundColor(AppColors::white());
    ViewStyle::of(paymentView)->setCornerRadius(7);
    auto* payment = new QHBoxLayout(paymentView);
    payment->setContentsMargins(16, 12, 16, 12);
    auto* paymentTitle = new QLabel(L(QStringLiteral("payment_method")), paymentView);
    paymentTitle->setFont(AppFont::font(AppFont::Weight::medium, 15));
    paymentLabel = new QLabel(paymentView);
    paymentLabel->setFont(AppFont::font(AppFont::Weight::bold, 15));
    payment->addWidget(paymentTitle);
    payment->addStretch();
    payment->addWidget(paymentLabel);
    inset(paymentView);

    tripBillView = new TripBillView(column);
    layout->addWidget(tripBillView);
    tripCarView = new TripCarView(column);
    layout->addWidget(tripCarView);
    tripCodeView = new TripCodeView(column);
    layout->addWidget(tripCodeView);

    offersCard = new QWidget(column);
    ViewStyle::of(offersCard)->setBackgroundColor(AppColors::white());
    ViewStyle::of(offersCard)->setCornerRadius(20);
    auto* card = new QVBoxLayout(offersCard);
    card->setContentsMargins(0, 0, 0, 12);
    card->setSpacing(0);
    offersHeader = new OffersHeader(offersCard);
    // The height is fixed, so filling in the labels later does not shift the table below.
    offersHeader->setFixedHeight(70);
    // The card under it is white already: a square white header would hide its round corners.
    for (QWidget* view :
        { static_cast<QWidget*>(offersHeader), offersHeader->contentBackgroundView.data() })
        ViewStyle::of(view)->setBackgroundColor(Qt::transparent);
    card->addWidget(offersHeader);
    tableView = new QListWidget(offersCard);
    // Its rows hold buttons a screen reader has to reach.
    Accessibility::exposeRowControls(tableView);
    tableView->setObjectName(OffersHeader::reuseIdentifier());
    tableView->setFrameShape(QFrame::NoFrame);
    // The table never scrolls by its own bars; tableContentHeightChanged makes it tall enough for
    // its rows and the page scrolls instead.
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setSpacing(4);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    // A starting height, used until the first accepted call to tableContentHeightChanged.
    tableView->setFixedHeight(70);
    card->addWidget(tableView);
    inset(offersCard);

    addOfferView = new AddOfferView(column);
    inset(addOfferView);
    myOfferView = new MyOfferView(column);
    inset(myOfferView);

    cancelOrRejectTripButton = actionButton(QStringLiteral("cancel"),
        QStringLiteral("QPushButton { background: white; color: #E53935; border: 1px solid "
                       "#E53935; border-radius: 25px; }"));
    tripDetailsButton = actionButton(QStringLiteral("trip_details_screen_title"),
        QStringLiteral("QPushButton { background: #3DA0D8; color: white; border: none; "
                       "border-radius: 25px; }"));
    // Added in the reverse order of creation: the trip button sits above the cancel button.
    inset(tripDetailsButton);
    inset(cancelOrRejectTripButton);
    layout->addStretch();
    // The layout has to be on the column before it goes into the scroll area, or the column would
    // not be sized and shown properly.
    scrollView->setWidget(column);
    connect(RefreshControl::attach(scrollView), &RefreshControl::valueChanged, this,
        &PrebookingTripDetailsVC::refreshData);
}

// Builds the page, wires the callbacks, and requests the trip last, so that a reply finds the
// widgets and delegates ready.
void PrebookingTripDetailsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    buildLayout();
    // Both buttons start hidden and stay so until the presenter or updateActionButtons decides on
    // them, so no action is offered before the trip is known.
    tripDetailsButton->hide();
    cancelOrRejectTripButton->hide();
    tripCarView->hide();
    const bool passenger = isPassenger();
    offersCard->setVisible(passenger);
    addOfferView->setHidden(passenger);
    myOfferView->setHidden(passenger);

    // The callbacks are stored in child views, so they hold the screen weakly and do nothing once
    // it is gone.
    QPointer<PrebookingTripDetailsVC> self(this);
    // The presenter keeps the parsed number from the last finished edit, and submitOffer uses that
    // value rather than reading the field.
    addOfferView->didEndEditing = [self](const QString& text) {
        if (!self)
            return;
        self->presenter()->driverFees = NumberReader::decimal(text);
    };
    // The false asks for the cost preview; the offer itself goes out from confirmOfferCost after
    // the user agrees.
    addOfferView->didTapOnSubmitOffer = [self] {
        if (self)
            self->presenter()->submitOffer(false);
    };
    myOfferView->didTapOnDeleteOffer = [self] {
        if (self)
            self->confirmDeleteOffer();
    };
    connect(cancelOrRejectTripButton, &QPushButton::clicked, this, [this] { cancel(); });
    connect(tripDetailsButton, &QPushButton::clicked, this, [this] { openTripDetails(); });

    // Both registrations are needed: the first serves the general trip callbacks, the second the
    // prebooking ones and the button setters.
    presenterObject->setDelegate(this);
    presenterObject->setPrebookingDelegate(this);
    presenterObject->getTripDetails();
    // Covers a trip that is already there when getTripDetails returns, so the page is filled
    // without waiting for a callback.
    if (presenterObject->tripDetails)
        reloadTripDetails();
}

// Starts accepting table heights again and rebuilds the table once per appearance. Heights
// reported while the screen was away, or before it first appeared, were ignored, so the rebuild is
// what brings the table to the right size.
void PrebookingTripDetailsVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    resetNavigationBarAppearance();
    if (!isObserving) {
        isObserving = true;
        // Counts how many times observing has begun, not how many appearances are active.
        ++observerAdds;
        reloadTable();
    }
}

void PrebookingTripDetailsVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    setNavigationBarColor(AppColors::asset(QStringLiteral("background Color")).value_or(Qt::white));
    // From here on tableContentHeightChanged ignores what it is given, until the next
    // viewWillAppear.
    isObserving = false;
}

// Accepts a height just while the screen is observing, and drops values of 1 or less so that an
// empty measurement cannot collapse the table. The accepted value is kept in
// tableViewHeightConstraint as well as applied.
void PrebookingTripDetailsVC::tableContentHeightChanged(int height)
{
    if (!isObserving || height <= 1)
        return;
    tableViewHeightConstraint = height;
    tableView->setFixedHeight(height);
}

// Copies the loaded trip into the cards, then refreshes the offers and, for a captain, his panels.
// It returns early before the view is built or the trip has arrived, so it may be called at any
// time.
void PrebookingTripDetailsVC::reloadTripDetails()
{
    const std::optional<TripDetailsCodableModel>& trip = presenterObject->tripDetails;
    if (!isViewLoaded() || !trip)
        return;
    tripBillView->configure(presenterObject->billRows(), true);

    // The layout direction chooses between the two status names: right-to-left takes the LT one,
    // otherwise the EN one.
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    tripInfoView->pickupCaptionLabel->setText(trip->fromCaption.value_or(QString()));
    tripInfoView->dropOffCaptionLabel->setText(trip->toCaption.value_or(QString()));
    tripInfoView->DateLabel->setText(TripDate::display(trip->startDateTime.value_or(QString())));
    // A missing calculation or cost is shown as a price of 0.
    tripInfoView->tripPriceLabel->setText(formatPrice(trip->tripCostCalculatorResponse
            ? trip->tripCostCalculatorResponse->realCost.value_or(0)
            : 0));
    tripInfoView->tripIdLabel->setText(QStringLiteral("#%1").arg(trip->tripId.value_or(0)));
    tripInfoView->setStatus(
        (rtl ? trip->tripStatusNameLT : trip->tripStatusNameEN).value_or(QString()),
        trip->tripStatusColor.value_or(QStringLiteral("#3DA0D8")));

    // Just an explicit false means wallet; a missing payment type differs from false and therefore
    // shows cash.
    paymentLabel->setText(
        L(trip->paymentType == false ? QStringLiteral("Wallet") : QStringLiteral("Cash")));
    // Without an id the label keeps the bare # sign.
    tripCodeView->tripCodeLabel->setText(
        trip->tripId ? QStringLiteral("#%1").arg(*trip->tripId) : QStringLiteral("#"));

    const int count = trip->prebookingOffers ? int(trip->prebookingOffers->size()) : 0;
    offersHeader->sectionNameLabel->setText(L(QStringLiteral("Offers")));
    offersHeader->offersCountLabel->setText(NumberText::integer(count));
    // An empty list shows its message inside the table; otherwise the reload is finished with the
    // row count and no error.
    if (count == 0) {
        TableViewEmptyState::showEmptyState(
            tableView, CustomAPIError::noCurrentOffersFound, AppColors::white());
    } else {
        TableViewEmptyState::finishReload(
            tableView, std::nullopt, ErrorType::NoOffersFound, count, true);
    }
    reloadTable();

    // The two panels below belong to the captain's side and were hidden for a passenger in
    // viewDidLoad, so configuring them would bring them back.
    if (isPassenger())
        return;
    // The screen itself implements both view interfaces, so the presenter answers through the
    // setters at the end of the file.
    presenterObject->configureAddOfferView(*this);
    presenterObject->configureMyOfferView(*this);
}

// Throws away the rows and builds one cell per offer in list order, so a row number is also an
// index into prebookingOffers. The accept and reject handlers rely on that. The table's height is
// summed along the way.
void PrebookingTripDetailsVC::reloadTable()
{
    // The table does not exist until buildLayout has run.
    if (!tableView)
        return;
    tableView->clear();
    const std::optional<TripDetailsCodableModel>& trip = presenterObject->tripDetails;
    const int count = trip && trip->prebookingOffers ? int(trip->prebookingOffers->size()) : 0;
    int height = 0;
    for (int row = 0; row < count; ++row) {
        auto* cell = new PrebookOfferTableViewCell;
        // Filled before it is measured, because the text and the visibility of the buttons affect
        // the size hint.
        presenterObject->configureOfferCell(*cell, row);
        cell->delegate = this;
        auto* item = new QListWidgetItem(tableView);
        // Enabled but not selectable, which keeps the buttons inside the row usable.
        item->setFlags(Qt::ItemIsEnabled);
        // A row is at least 70 high: a cell that asks for 60 gets 70, one that asks for 110 keeps
        // 110.
        const QSize size(tableView->viewport()->width(), qMax(70, cell->sizeHint().height()));
        item->setSizeHint(size);
        // The table takes ownership of the cell, and a later clear removes it together with its
        // item.
        tableView->setItemWidget(item, cell);
        // Spacing counts above and below each row: with a spacing of 4, three rows of 110 add up
        // to 3 * (110 + 8) = 354.
        height += size.height() + 2 * tableView->spacing();
    }
    // The empty state needs room to show.
    tableContentHeightChanged(count ? height : 320);
}

// Finds the row by comparing widget pointers, so the cells need not store a number. Gives -1 for a
// cell that a rebuild has already taken out of the table.
int PrebookingTripDetailsVC::rowOf(PrebookOfferTableViewCell* cell) const
{
    for (int row = 0; row < tableView->count(); ++row) {
        if (tableView->itemWidget(tableView->item(row)) == cell)
            return row;
    }
    return -1;
}

// The row is looked up at the moment of the tap, and a cell no longer in the table is ignored.
void PrebookingTripDetailsVC::didTapAcceptOffer(PrebookOfferTableViewCell* cell)
{
    const int row = rowOf(cell);
    if (row >= 0)
        presenterObject->acceptOffer(row);
}

void PrebookingTripDetailsVC::didTapRejectOffer(PrebookOfferTableViewCell* cell)
{
    const int row = rowOf(cell);
    if (row >= 0)
        presenterObject->rejectOffer(row);
}

// Sets the same two buttons as the presenter's updateActions, but from the inputs passed in and
// with the viewer's reservation status. Whichever runs last decides what is visible.
void PrebookingTripDetailsVC::updateActionButtons(const TripActionInputs& inputs)
{
    tripDetailsButton->setHidden(
        TripDetailsCodableModel::isOpenPrebookingRequest(inputs.tripTypeId, inputs.tripStatusId));
    cancelOrRejectTripButton->setHidden(TripDetailsCodableModel::isCancelButtonHidden(
        inputs.tripTypeId, inputs.tripStatusId, inputs.viewerReservationStatusId));
}

// Serves the pull gesture and direct calls alike, which is why it starts the control itself. The
// new trip arrives through the delegate, independently of when the control stops.
void PrebookingTripDetailsVC::refreshData()
{
    if (RefreshControl* control = RefreshControl::of(scrollView))
        control->beginRefreshing();
    presenterObject->getTripDetails();
    // Whatever the reply, the control ends after the pause.
    ListPaging::endRefreshingAfterPause(scrollView);
}

// False when no refresh control is attached, for example before the layout is built.
bool PrebookingTripDetailsVC::isRefreshing() const
{
    const RefreshControl* control = RefreshControl::of(scrollView);
    return control && control->isRefreshing();
}

void PrebookingTripDetailsVC::cancel()
{
    confirmCancelTrip();
}

// Goes by way of the presenter, which checks for a trip id and then calls the overload that takes
// one.
void PrebookingTripDetailsVC::openTripDetails()
{
    presenterObject->openTripDetails();
}

// Shows an ok and Cancel question on the main queue. The screen may be gone by the time the block
// runs, so it is checked there and not before. Cancel has no handler and so changes nothing.
void PrebookingTripDetailsVC::presentConfirmation(
    const QString& messageKey, std::function<void()> confirmed)
{
    QPointer<PrebookingTripDetailsVC> self(this);
    Dispatch::main(
        [self, messageKey, confirmed] {
            if (!self)
                return;
            auto* alert = new AlertController(QString(), L(messageKey));
            alert->addAction(
                AlertAction(L(QStringLiteral("ok")), AlertAction::Style::Default, confirmed));
            alert->addAction(
                AlertAction(L(QStringLiteral("Cancel")), AlertAction::Style::Destructive));
            self->present(alert, true);
        },
        this);
}

// The trip is read when the user confirms, not when the question appears, so a reload in between
// is taken into account.
void PrebookingTripDetailsVC::confirmCancelTrip()
{
    QPointer<PrebookingTripDetailsVC> self(this);
    presentConfirmation(QStringLiteral("cancel_prebook_request"), [self] {
        if (self && self->presenter()->tripDetails)
            self->presenter()->cancelTrip(self->presenter()->tripDetails->tripId);
    });
}

void PrebookingTripDetailsVC::confirmDeleteOffer()
{
    QPointer<PrebookingTripDetailsVC> self(this);
    presentConfirmation(QStringLiteral("cancel_prebook_offer"), [self] {
        // The offer may have vanished in a reload while the question was open; then nothing is
        // sent.
        if (!self || !self->presenter()->tripDetails
            || !self->presenter()->tripDetails->prebookingOffer)
            return;
        self->presenter()->deleteOffer(self->presenter()->tripDetails->prebookingOffer->id);
    });
}

// The second half of submitOffer(false): the presenter has put the price into the message, and
// this asks what to do with it. Agreeing calls submitOffer(true), which checks the limit once more
// before sending.
void PrebookingTripDetailsVC::confirmOfferCost(const QString& message)
{
    QPointer<PrebookingTripDetailsVC> self(this);
    auto* alert = new AlertController(L(QStringLiteral("trip_cost_alert_title")), message);
    alert->addAction(
        AlertAction(L(QStringLiteral("send_offer_button")), AlertAction::Style::Default, [self] {
            if (self)
                self->presenter()->submitOffer(true);
        }));
    alert->addAction(AlertAction(
        L(QStringLiteral("edit_offer_button")), AlertAction::Style::Destructive, [self] {
            // Returns the user to the price field with the earlier text still there to edit.
            if (self)
                self->addOfferView->offerTextField->setFocus();
        }));
    present(alert, true);
}

// Called back by the presenter with an id it has already checked; the trip opens on this screen's
// own navigation stack.
void PrebookingTripDetailsVC::openTripDetails(qint64 tripId)
{
    Coordinator::openTripDetails(tripId, navigationController());
}

// Lets the presenter pop this screen after a successful cancellation. The presenter checks for
// null, so a screen outside a navigation stack is simply not popped.
NavigationController* PrebookingTripDetailsVC::prebookingNavigationController() const
{
    return navigationController();
}

// This setter and the next are driven by the presenter's updateActions, and need the buttons to
// exist.
void PrebookingTripDetailsVC::setTripDetailsButtonHidden(bool hidden)
{
    tripDetailsButton->setHidden(hidden);
}
void PrebookingTripDetailsVC::setCancelButtonHidden(bool hidden)
{
    cancelOrRejectTripButton->setHidden(hidden);
}
// This and the hint come from configureAddOfferView, which reloadTripDetails runs for users who
// are not passengers.
void PrebookingTripDetailsVC::setAddOfferViewHidden(bool hidden)
{
    addOfferView->setHidden(hidden);
}
void PrebookingTripDetailsVC::setAddOfferHint(const QString& hint)
{
    addOfferView->hintLabel->setText(hint);
}
// This and the setters below are filled by configureMyOfferView. When the panel is hidden, the
// others are not called and keep their last values.
void PrebookingTripDetailsVC::setMyOfferViewHidden(bool hidden)
{
    myOfferView->setHidden(hidden);
}
void PrebookingTripDetailsVC::setDeleteOfferButtonHidden(bool hidden)
{
    myOfferView->deleteOfferButton->setHidden(hidden);
}
void PrebookingTripDetailsVC::setOfferStatus(const QString& status)
{
    myOfferView->offerStatusLabel->setText(status);
}
// Takes the finished rows, with the captain's total first and the passenger's second.
void PrebookingTripDetailsVC::setOfferPriceRows(const QList<PriceModel>& rows)
{
    myOfferView->configureBillInfo(rows);
}
