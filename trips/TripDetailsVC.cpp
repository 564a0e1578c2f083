/*
 * Shows one trip with the actions its viewer may take; the trip itself lives in tripPresenter and
 * the cards merely display it. viewDidLoad builds a scrolling column, wires the taps and asks for
 * the trip. reloadTripDetails then fills the cards from tripPresenter->tripDetails, and
 * updateActionButtons decides from its inputs which buttons and sections show. If loading fails,
 * showLoadFailure puts an error view in the cards' place until updateActionButtons clears it.
 * Confirmations, popups and the add-passenger form report back to methods here, which pass the
 * result to the presenter or load the trip again.
 */
#include "trips/TripDetailsVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/MyUtils.h"
#include "app/core/LoaderErrorDelegate.h"
#include "app/core/NumberText.h"
#include "auth/AccountVerificationView.h"
#include "auth/VerificationMethodView.h"
#include "auth/core/AppUser.h"
#include "platform/uikit/ColorContrast.h"
#include "platform/uikit/NavigationController.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/TripComplainPopupVC.h"
#include "trips/core/TripDate.h"
#include "trips/core/TripStatuses.h"
#include "trips/core/TripTypes.h"
#include "ui/ActivityLoader.h"
#include "ui/Alerts.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/ImageView.h"
#include "ui/ListPaging.h"
#include "ui/Localization.h"
#include "ui/ReadMoreLabel.h"
#include "ui/RefreshControl.h"
#include "ui/TapAction.h"
#include "ui/ViewStyle.h"
#include "wallet/PaymentTypeView.h"

#include <QGuiApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// Read from the shared user at each call rather than stored, so the answer follows the current
// account.
bool isCaptain()
{
    return AppUser::shared().userType() == UserType::captain;
}

// Chooses between the two names the server sends: the LT fields in a right-to-left layout, the EN
// fields otherwise.
bool rtl()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

// key is a localization key. The side margin of 16 sits in the button's own sheet because the
// column has no side margins.
QPushButton* actionButton(const QString& key, const QColor& colour, QWidget* parent)
{
    auto* b = new QPushButton(L(key), parent);
    b->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    // White where it reads on the colour, navy where it does not.
    const QColor title
        = ColorContrast::firstReadable(colour, { AppColors::white(), AppColors::navy() });
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 12px; "
                                    "padding: 11px; margin: 0 16px; }")
                         .arg(colour.name(), title.name()));
    return b;
}
} // namespace

// Nothing is loaded here; the presenter gets the id now and is first asked for the trip at the end
// of viewDidLoad.
TripDetailsVC::TripDetailsVC(qint64 tripId)
    : ViewControllerWithTitle(QStringLiteral("trip_details_screen_title"), AppColors::main())
    , id(tripId)
    , tripPresenter(std::make_unique<NewTripDetailsPresenter>(tripId))
{
}

TripDetailsVC::~TripDetailsVC() = default;

// The bar keeps the shared look while the details show, whatever the screen that was
// on top of them left it in (the add-passenger form colours it as it goes).
void TripDetailsVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    resetNavigationBarAppearance();
}

// Hands the bar over in the "background Color" asset, or in white if that asset is not found.
void TripDetailsVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    setNavigationBarColor(
        AppColors::asset(QStringLiteral("background Color")).value_or(AppColors::white()));
}

void TripDetailsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    QWidget* root = view();
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollView = new QScrollArea(root);
    // The column follows the viewport's width, so with the horizontal bar off its contents have to
    // wrap or shrink to fit.
    scrollView->setWidgetResizable(true);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scrollView);
    // The background through the view's style, not a style sheet: a sheet here puts
    // every widget of the column through the sheet style, a large part of the push.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("tripColumn"));
    ViewStyle::of(column)->setBackgroundColor(AppColors::background());
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 8, 0, 16);
    layout->setSpacing(4);
    // The scroll area becomes the column's owner, which is why the column is created without a
    // parent.
    scrollView->setWidget(column);

    tripInfoView = new TripInfoView(column);
    paymentView = new PaymentTypeView(column);
    ViewStyle::of(paymentView->contentView)->setCornerRadius(7);
    // This card just displays how the trip is paid, so it has no arrow. The one that can be tapped
    // to choose is seatsView->paymentView.
    paymentView->arrowImageView->hide();
    tripCodeView = new TripCodeView(column);
    tripBillView = new TripBillView(column);
    tripCarView = new TripCarView(column);
    driverView = new CaptainView(column);
    tourGuideView = new TourGuideView(column);
    tripInstructionsView = new TripInstructionView(column);
    driverVerificcationView = new AccountVerificationView(column);
    // The box keeps to the column's card margins and titles.
    driverVerificcationView->layout()->setContentsMargins(16, 6, 16, 6);
    driverVerificcationView->titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    driverVerificcationView->titleLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    tripProgramView = new TripProgramView(column);
    passengersView = new PassengersView(column);
    seatsView = new SeatsView(column);
    emergencyView = new EmergencyView(column);
    tripRouteView = new TripRouteView(column);
    taxBillView = new TaxBillView(column);
    reserveStatusButton = new QPushButton(column);
    // A button used as a coloured status label: it is never meant to be pressed, and
    // updateActionButtons gives it text and colour.
    reserveStatusButton->setEnabled(false);

    // The order of this list is the order on screen. The element type is written out because the
    // views are of different classes.
    for (QWidget* w : std::initializer_list<QWidget*> { tripInfoView, reserveStatusButton,
             paymentView, tripCodeView, tripCarView, driverView, tourGuideView,
             tripInstructionsView, driverVerificcationView, tripProgramView, passengersView,
             tripBillView, taxBillView, tripRouteView, emergencyView })
        layout->addWidget(w);
    layout->addWidget(seatsView);

    arrivedToPassengerLocationButton
        = actionButton(QStringLiteral("arrived_to_pickup"), AppColors::main(), column);
    startTripButton = actionButton(QStringLiteral("start_trip_button"), AppColors::green(), column);
    finishTripButton
        = actionButton(QStringLiteral("finish_trip_button"), AppColors::green(), column);
    addPassengerButton
        = actionButton(QStringLiteral("reservation_button"), AppColors::main(), column);
    // The wording is picked once, while the screen is built; the captain and the other users get
    // different keys.
    trackTripButton
        = actionButton(isCaptain() ? QStringLiteral("track_trip") : QStringLiteral("track"),
            AppColors::main(), column);
    reserveTripButton
        = actionButton(QStringLiteral("reserve_trip_button"), AppColors::main(), column);
    rateTripButton = actionButton(QStringLiteral("rate_driver_button"), AppColors::amber(), column);
    reportTripButton
        = actionButton(QStringLiteral("complaint_title"), AppColors::secondaryText(), column);
    cancelTripButton
        = actionButton(QStringLiteral("cancel_trip_button"), AppColors::negative(), column);
    for (QPushButton* b : { arrivedToPassengerLocationButton, startTripButton, finishTripButton,
             addPassengerButton, trackTripButton, reserveTripButton, rateTripButton,
             reportTripButton, cancelTripButton })
        layout->addWidget(b);
    layout->addStretch(1);

    // Hidden until the first rule inputs arrive.
    for (QWidget* w : std::initializer_list<QWidget*> { startTripButton, cancelTripButton,
             rateTripButton, finishTripButton, trackTripButton, reserveTripButton, reportTripButton,
             tripProgramView, reserveStatusButton, taxBillView, addPassengerButton,
             arrivedToPassengerLocationButton, seatsView, paymentView, tourGuideView })
        w->hide();

    // The pull belongs to the scrolling column.
    RefreshControl* refresh = RefreshControl::attach(scrollView);
    connect(refresh, &RefreshControl::valueChanged, this, &TripDetailsVC::refreshData);

    // A bare pointer is enough for the connections below: the screen owns the presenter, and the
    // connections have the screen as their context.
    NewTripDetailsPresenter* p = tripPresenter.get();
    // The callbacks stored in child views are plain functions that Qt does not disconnect, so they
    // hold a weak pointer and test it before use.
    QPointer<TripDetailsVC> self(this);
    connect(cancelTripButton, &QPushButton::clicked, this, [p] { p->confirmCancel(); });
    // Start and finish go to the presenter straight away, without a question from this screen.
    connect(startTripButton, &QPushButton::clicked, this,
        [p] { p->updateTripStatus(TripStatuses::started); });
    connect(
        arrivedToPassengerLocationButton, &QPushButton::clicked, this, [p] { p->reportArrival(); });
    connect(finishTripButton, &QPushButton::clicked, this,
        [p] { p->updateTripStatus(TripStatuses::finished); });
    connect(rateTripButton, &QPushButton::clicked, this, [p] { p->rateDriver(); });
    connect(reportTripButton, &QPushButton::clicked, this, &TripDetailsVC::report);
    connect(trackTripButton, &QPushButton::clicked, this, &TripDetailsVC::track);
    // The seat count and payment method are read when the button is tapped, not when it is wired,
    // so the latest choice is what gets reserved.
    connect(reserveTripButton, &QPushButton::clicked, this,
        [this, p] { p->reserve(seatsView->currentValue, paymentMethod); });
    connect(
        addPassengerButton, &QPushButton::clicked, this, &TripDetailsVC::addReservationByDriver);
    TapAction::addTapAction(seatsView->paymentView, [self] {
        if (self)
            self->openPaymentChoice();
    });
    passengersView->didTapOnCellWithAction = [self](int row, DriverActionOnPassenger action) {
        if (self)
            self->tripPresenter->handlePassengerAction(row, action);
    };
    emergencyView->didTapOnCall = [self] {
        if (self)
            Helper::callPhone(QStringLiteral("911"), self);
    };
    tripRouteView->didTapOnRoute = [self] {
        if (!self)
            return;
        // Without route coordinates the tap is ignored.
        if (const auto route = self->tripPresenter->routeCoordinates())
            Helper::openRouteInMaps(
                route->fromLatitude, route->fromLongitude, route->toLatitude, route->toLongitude);
    };
    driverView->onCallDriver = [self] {
        if (self)
            self->tripPresenter->callDriver();
    };
    driverView->onMessageDriver = [self] {
        if (self)
            self->tripPresenter->chatWithDriver();
    };
    // Both the trip and its id can be absent, before the first reply for example, so each is
    // tested before it is read.
    taxBillView->onRequestInvoice = [self] {
        if (self && self->tripPresenter->tripDetails && self->tripPresenter->tripDetails->tripId)
            self->tripPresenter->requestTaxInvoice(*self->tripPresenter->tripDetails->tripId);
    };

    // The presenter must know its screen before it loads, and the widgets must exist before it
    // calls back, so these two calls stay last and in this order.
    tripPresenter->setScreen(this);
    tripPresenter->getTripDetails();
}

void TripDetailsVC::showLoader()
{
    showActivityLoader(std::nullopt, LoaderErrorDelegate::defaultTimeoutSeconds);
}

void TripDetailsVC::dismissLoader()
{
    hideActivityLoader();
}

void TripDetailsVC::showErrorWithMessage(const QString& message)
{
    ErrorDelegate().showErrorWithMessage(message);
}

// Returns true once the error is shown in the column, and false when the column has not been
// built, so that the caller can tell that nothing was shown here.
bool TripDetailsVC::showLoadFailure(const CustomAPIError& error)
{
    QWidget* column = scrollView ? scrollView->widget() : nullptr;
    if (!column)
        return false;
    // A second failure in a row first undoes the earlier one. Otherwise the old error view would
    // be taken for a card and the real cards would be missing from the list.
    clearLoadFailure();
    // No empty record with live buttons: the failure takes the column's place, and a
    // pull on it loads again.
    for (QWidget* card : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo asks about the card itself even while the screen is not showing. Cards that
        // the rules had already hidden are not noted, so they do not appear when the failure is
        // cleared.
        if (card->isVisibleTo(column)) {
            hiddenByFailure.append(card);
            card->hide();
        }
    }
    auto* failure = new ApiErrorBackgroundView(error, AppColors::background(), column);
    const QMargins margins = column->layout()->contentsMargins();
    // Fills the visible height less the column's margins: a viewport of 600 with margins of 8 and
    // 16 gives 576, so the error fits without scrolling.
    failure->setMinimumHeight(scrollView->viewport()->height() - margins.top() - margins.bottom());
    qobject_cast<QVBoxLayout*>(column->layout())->insertWidget(0, failure);
    failureView = failure;
    return true;
}

// Puts the column back as showLoadFailure found it, and does nothing if no failure is showing.
void TripDetailsVC::clearLoadFailure()
{
    if (!failureView)
        return;
    delete failureView;
    // The cards are held weakly, so one deleted in the meantime is passed over.
    for (const QPointer<QWidget>& card : std::as_const(hiddenByFailure)) {
        if (card)
            card->show();
    }
    hiddenByFailure.clear();
}

// Applies the visibility rules to the whole column. The rules are static functions of
// TripDetailsCodableModel and work on ids that may be absent; this method turns their answers into
// hidden or shown widgets and can run again whenever the inputs change.
void TripDetailsVC::updateActionButtons(const TripActionInputs& inputs)
{
    // Has to come first: it shows the cards the failure had hidden, and the rules below then have
    // the last word on them.
    clearLoadFailure();
    using Rules = TripDetailsCodableModel;
    const std::optional<qint64> status = inputs.tripStatusId;
    const std::optional<qint64> type = inputs.tripTypeId;
    const std::optional<qint64> viewerStatus = inputs.viewerReservationStatusId;
    // An unknown arrival counts as not arrived, for the start button and the arrival button alike.
    const bool arrived = inputs.isDriverArrived.value_or(false);
    applyTypeSections(type);
    cancelTripButton->setHidden(Rules::isCancelButtonHidden(type, status, viewerStatus));
    addPassengerButton->setHidden(Rules::isAddPassengerButtonHidden(type, status));
    reportTripButton->setHidden(
        Rules::isFeedbackButtonHidden(status, inputs.isPassengerAddCompliant.value_or(false)));
    startTripButton->setHidden(Rules::isStartButtonHidden(status, arrived));
    arrivedToPassengerLocationButton->setHidden(Rules::isArrivedButtonHidden(status, arrived));
    finishTripButton->setHidden(Rules::isFinishButtonHidden(status));
    rateTripButton->setHidden(Rules::isFeedbackButtonHidden(status, inputs.isRated));
    trackTripButton->setHidden(Rules::isTrackButtonHidden(type, status));
    taxBillView->setHidden(Rules::isTaxInvoiceHidden(status));

    // A new reservation: as written, two absent ids count as the same person here.
    const std::optional<UserModel>& user = AppUser::shared().userData();
    const bool hasMe = user && user->id;
    const qint64 me = hasMe ? *user->id : 0;
    // With viewer 7, captain 3 is another person and so is an absent id. With no viewer id, an
    // absent id matches and a present one does not.
    const auto same = [hasMe, me](std::optional<qint64> other) {
        return other.has_value() == hasMe && (!hasMe || *other == me);
    };
    const bool pending = status.value_or(1) == TripStatuses::pending;
    // Reserving needs all of these at once: a carpooling trip, a viewer who is not a captain, is
    // not this trip's captain and does not hold the reservation yet, a pending trip, and a seat
    // count other than 0. The seat picker and the reserve button share the answer, so they appear
    // together.
    const bool possible = TripTypes::ruleType(type) == TripTypes::carpooling && !isCaptain()
        && !same(inputs.captainId) && !same(inputs.reservationPassengerId) && pending
        && inputs.availableSeats != 0;
    seatsView->setVisible(possible);
    reserveTripButton->setVisible(possible);
    if (possible)
        seatsView->maxSeatsCount = int(inputs.availableSeats);

    // The label shows whenever the viewer has a reservation status; an id that MyUtils does not
    // know is worded and coloured as pending.
    reserveStatusButton->setVisible(viewerStatus.has_value());
    if (viewerStatus) {
        const ReservationStatus r
            = MyUtils::reservationStatus(*viewerStatus).value_or(ReservationStatus::pending);
        reserveStatusButton->setText(MyUtils::reservationStatusText(r));
        reserveStatusButton->setStyleSheet(QStringLiteral(
            "QPushButton { background: %1; color: white; border-radius: 12px; padding: 8px; "
            "margin: 0 16px; }")
                                               .arg(MyUtils::statusColor(r).name()));
    }
}

// Sections that depend on the kind of trip and the kind of user. Both updateActionButtons and
// reloadTripDetails call it, so the result is the same whichever of them runs last. Captains see
// neither the instructions nor the driver's verification, and the program belongs to tourism
// tours.
void TripDetailsVC::applyTypeSections(std::optional<qint64> typeId)
{
    const TripTypes type = TripTypes::ruleType(typeId);
    driverView->setHidden(type.hidesDriverView());
    tourGuideView->setHidden(type.hidesTourGuideView());
    tripInstructionsView->setHidden(isCaptain());
    driverVerificcationView->setHidden(isCaptain());
    tripProgramView->setVisible(type == TripTypes::tourismTour);
}

// Writes the presenter's current trip into the cards. It must also work without a trip: the texts
// then fall back to blanks or defaults, so nothing of an earlier trip stays in them.
void TripDetailsVC::reloadTripDetails()
{
    const std::optional<TripDetailsCodableModel>& trip = tripPresenter->tripDetails;
    configureTripInfo();
    tripBillView->configure(tripPresenter->billRows(), true);
    // Trip 152 shows as "#152"; without an id the "#" stands alone.
    tripCodeView->tripCodeLabel->setText(
        u'#' + (trip && trip->tripId ? QString::number(*trip->tripId) : QString()));
    taxBillView->setTaxBillModel(trip ? trip->requestTaxInvoice : std::nullopt);
    configureCarView();
    // Wallet needs a trip whose paymentType equals false; no trip at all shows cash.
    paymentView->setPaymentType(
        trip && trip->paymentType == false ? TripPaymentTypes::wallet : TripPaymentTypes::cash);
    applyTypeSections(trip ? trip->tripTypeId : std::nullopt);
    // The places are set before the reload, which draws from them.
    tripProgramView->places = tripPresenter->programPlaces();
    tripProgramView->reloadOnMainQueue();
    // Passengers see the people who run the trip and no passenger list. Other users get the list,
    // which needs the trip itself before it reloads.
    if (AppUser::shared().userType() == UserType::passenger) {
        passengersView->hide();
        configureDriverCard();
        configureTourGuideView();
        tripInstructionsView->setPreferences(trip && trip->driverInstructions
                ? trip->driverInstructions->userPreferences()
                : QList<UserPreference>());
        configureVerificationView();
    } else {
        passengersView->trip = trip;
        passengersView->reloadOnMainQueue();
    }
}

// Fills the summary card. Each field has its own fallback, since the trip, its car and the single
// values can be absent independently.
void TripDetailsVC::configureTripInfo()
{
    const std::optional<TripDetailsCodableModel>& trip = tripPresenter->tripDetails;
    const std::optional<TripCar> car = trip ? trip->tripCar : std::nullopt;
    tripInfoView->carNameLabel->setText(car
            ? (rtl() ? car->carCategoryNameLT : car->carCategoryNameEN).value_or(QString())
            : QString());
    TripCarView::showCategoryImage(
        tripInfoView->carImageView, car ? car->carCategoryImage.value_or(QString()) : QString());
    tripInfoView->dropOffCaptionLabel->setText(
        trip ? trip->toCaption.value_or(QString()) : QString());
    tripInfoView->pickupCaptionLabel->setText(
        trip ? trip->fromCaption.value_or(QString()) : QString());
    QString status;
    if (trip) {
        // A status id the app knows uses the app's own title. An unknown or absent id falls back
        // to the name sent by the server in the layout's language, and then to a blank.
        if (const auto known
            = trip->tripStatusId ? TripStatuses::fromRawValue(*trip->tripStatusId) : std::nullopt)
            status = known->title();
        else
            status = (rtl() ? trip->tripStatusNameLT : trip->tripStatusNameEN).value_or(QString());
    }
    tripInfoView->setStatus(status, trip ? trip->tripStatusColor.value_or(QString()) : QString());
    // A trip without a calculated cost shows a price of zero rather than a blank.
    const double cost = trip && trip->tripCostCalculatorResponse
        ? trip->tripCostCalculatorResponse->realCost.value_or(0.0)
        : 0.0;
    // "%0.2f" is replaced as plain text inside the localized pattern, so a translation must keep
    // that exact placeholder. A cost of 45.5 goes in as 45.50.
    tripInfoView->tripPriceLabel->setText(
        L(QStringLiteral("%0.2f_SAR"))
            .replace(QStringLiteral("%0.2f"), NumberText::decimal(cost, 2)));
    tripInfoView->tripIdLabel->setText(trip && trip->tripId
            ? QStringLiteral("(#") + QString::number(*trip->tripId) + u')'
            : QString());
    // The date comes from the start alone; the end gives just a time, so a trip that runs past
    // midnight shows its first day.
    const std::optional<QString> start = trip ? trip->startDateTime : std::nullopt;
    const std::optional<QString> end = trip ? trip->endDateTime : std::nullopt;
    tripInfoView->DateLabel->setText(start ? TripDate::display(*start) : QString());
    tripInfoView->startTimeLabel->setText(
        start ? TripDate::display(*start, TripDate::timePattern) : QString());
    tripInfoView->endTimeLabel->setText(
        end ? TripDate::display(*end, TripDate::timePattern) : QString());
}

// Uses the same category name and picture as the summary card, and adds the description line.
// Without a car the line gets an empty list of parts.
void TripDetailsVC::configureCarView()
{
    const std::optional<TripDetailsCodableModel>& trip = tripPresenter->tripDetails;
    const std::optional<TripCar> car = trip ? trip->tripCar : std::nullopt;
    tripCarView->carNameLabel->setText(car
            ? (rtl() ? car->carCategoryNameLT : car->carCategoryNameEN).value_or(QString())
            : QString());
    // The description can mix text directions, so its parts are handed over separately with the
    // pattern instead of being joined here.
    BidiText::setLine(tripCarView->carTypeAndPlateNumberLabel, TripCar::carDescriptionPattern(),
        car ? car->carDescriptionParts() : QStringList(), 2);
    TripCarView::showCategoryImage(
        tripCarView->carImageView, car ? car->carCategoryImage.value_or(QString()) : QString());
}

// An absent driver is replaced by an empty model, so the card is reset rather than left with old
// values.
void TripDetailsVC::configureDriverCard()
{
    const std::optional<TripDetailsCodableModel>& trip = tripPresenter->tripDetails;
    const TripDriverModel driver = trip && trip->driver ? *trip->driver : TripDriverModel {};
    driverView->personView->configure(
        driver.profilePhoto, driver.name, driver.totalRate, driver.totalCount);
    const std::optional<ReservationForDrivers> own = tripPresenter->ownReservation();
    // Calling and messaging stay hidden until the trip has a status; after that the rule weighs
    // the trip's status against that of the viewer's own reservation, if there is one.
    const bool hidden = !trip || !trip->tripStatusId
        || TripDetailsCodableModel::isContactHidden(
            trip->tripStatusId, own ? own->statusId : std::nullopt);
    driverView->personView->contactStackView->setHidden(hidden);
}

// The card draws on two records: name, photo and rating come from the trip's driver, while
// experience, about text and languages come from tourismExpert. Without an expert nothing is
// written.
void TripDetailsVC::configureTourGuideView()
{
    const std::optional<TripDetailsCodableModel>& trip = tripPresenter->tripDetails;
    if (!trip || !trip->tourismExpert)
        return;
    const TripTourismExpertModel& expert = *trip->tourismExpert;
    const TripDriverModel driver = trip->driver.value_or(TripDriverModel {});
    tourGuideView->guideNameLabel->setText(driver.name.value_or(QString()));
    tourGuideView->guideImageView->setImage(
        QUrl(driver.profilePhoto.value_or(QString())), QStringLiteral("Ellipse 2"));
    tourGuideView->guideExperienceLabel->setText(
        Lplural(QStringLiteral("%d Year"), expert.yearsOfExperienceCount.value_or(0)));
    tourGuideView->setTotalRate(driver.totalRate.value_or(0));
    // originalText is the source and updateText works out what is displayed, so the two lines
    // belong together in this order.
    tourGuideView->guideAboutLabel->originalText = expert.bio;
    tourGuideView->guideAboutLabel->updateText();
    if (expert.tourismExpertLanguagesData && !expert.tourismExpertLanguagesData->isEmpty()) {
        QStringList icons;
        // A language without an icon adds an empty string and so still uses one of the three
        // places.
        for (const TourismExpertLanguageData& language : *expert.tourismExpertLanguagesData)
            icons << language.languageIcon.value_or(QString());
        tourGuideView->setImages(icons);
    }
}

// Shows email, phone and identity, in that order, for the trip's driver.
void TripDetailsVC::configureVerificationView()
{
    const std::optional<TripDetailsCodableModel>& trip = tripPresenter->tripDetails;
    const TripDriverModel driver = trip && trip->driver ? *trip->driver : TripDriverModel {};
    // This runs at each reload, so without clearing, a second load would show six cards instead of
    // three.
    driverVerificcationView->clearCards();
    for (VerifyUserItemType type :
        { VerifyUserItemType::email, VerifyUserItemType::phone, VerifyUserItemType::identity }) {
        // Created without a parent; adding it to the box's layout gives it one, and with it an
        // owner.
        auto* card = new VerificationMethodView;
        card->configure(type, std::optional<TripDriverModel>(driver));
        driverVerificcationView->stackLayout()->addWidget(card);
    }
}

// The result of the payment choice. The coupon goes to the presenter, the method stays here for
// the reserve button, and the seat card shows it. The choice screen is then popped, so this
// expects that screen to be on top.
void TripDetailsVC::didChoosePaymentType(
    TripPaymentTypes type, const std::optional<CouponModel>& coupon)
{
    tripPresenter->setCoupon(coupon);
    paymentMethod = type;
    seatsView->paymentView->setPaymentType(type);
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// The current method and coupon are passed along, so the choice screen can start from them.
void TripDetailsVC::openPaymentChoice()
{
    Coordinator::openChooseTripPayment(
        paymentMethod, tripPresenter->coupon, navigationController(), nullptr);
}

// Before the trip has loaded, or outside a navigation stack, the tap has no effect.
void TripDetailsVC::addReservationByDriver()
{
    const std::optional<TripDetailsCodableModel>& trip = tripPresenter->tripDetails;
    NavigationController* navigation = navigationController();
    if (!trip || !navigation)
        return;
    Coordinator::openAddPassengerReservation(*trip, this, navigation);
}

// The trip is cancelled only on "ok"; the alert may outlive the screen, hence the weak pointer.
void TripDetailsVC::confirmTripCancellation()
{
    QPointer<TripDetailsVC> self(this);
    showLocalizedAlert(this, QStringLiteral("cancel_trip_button"),
        QStringLiteral("cancel_trip_by_driver"), QStringLiteral("ok"), QStringLiteral("Cancel"),
        [self](bool ok) {
            if (self && ok)
                self->tripPresenter->updateTripStatus(TripStatuses::canceled);
        });
}

void TripDetailsVC::confirmReservationCancellation()
{
    QPointer<TripDetailsVC> self(this);
    showLocalizedAlert(this, QString(), QStringLiteral("cancel_reservation_by_passenger"),
        QStringLiteral("ok"), QStringLiteral("Cancel"), [self](bool ok) {
            if (!self || !ok)
                return;
            // The reservation is looked up after the answer, not when the question is asked,
            // because a reload in between can replace the trip. Without a reservation id nothing
            // is sent.
            const auto& trip = self->tripPresenter->tripDetails;
            if (trip && trip->passengerReservation && trip->passengerReservation->id)
                self->tripPresenter->cancelReservation(*trip->passengerReservation->id);
        });
}

// Inside this method the parameter hides the isCaptain() function above, so the caller's value is
// what counts.
void TripDetailsVC::openTracking(const TripDetailsCodableModel& trip, bool isCaptain)
{
    Coordinator::openUberMap(trip, isCaptain, navigationController());
}

void TripDetailsVC::presentRatingPopup(const PersonModel& person)
{
    auto* popup = new RateDriverPopupVC(person);
    // Set before presenting, so the popup can report from the moment it shows.
    popup->delegate = this;
    present(popup, true);
}

void TripDetailsVC::callPhone(const QString& number)
{
    Helper::callPhone(number, this);
}

void TripDetailsVC::openChat(const ChatPartner& partner)
{
    Coordinator::openChat(partner, navigationController());
}

void TripDetailsVC::popTripDetails()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// Closes the popup and loads the trip again, so that the buttons are judged by the new rating
// state.
void TripDetailsVC::didSubmitRating()
{
    dismiss(true);
    tripPresenter->getTripDetails();
}

void TripDetailsVC::didTapOutsidePopup()
{
    dismiss(true);
}

// The form is popped only if another screen is on top. Were that not tested, a call with this
// screen on top would pop the details themselves.
void TripDetailsVC::didAddReservation()
{
    // The add-passenger form on top closes; the new passenger changes the seats and the
    // passengers shown.
    if (NavigationController* navigation = navigationController();
        navigation && navigation->topViewController() != this)
        navigation->popViewController(true);
    tripPresenter->getTripDetails();
}

// The pull to refresh uses the same load as the first one, so the cards, the buttons and a
// possible failure view all follow its reply.
void TripDetailsVC::refreshData()
{
    tripPresenter->getTripDetails();
    // Whatever the reply, the control ends after the pause.
    ListPaging::endRefreshingAfterPause(scrollView);
}

// The complaint concerns the viewer's own reservation, not the trip, so without a reservation id
// there is nothing to open.
void TripDetailsVC::report()
{
    const auto& trip = tripPresenter->tripDetails;
    if (!trip || !trip->passengerReservation || !trip->passengerReservation->id)
        return;
    auto* popup = new TripComplainPopupVC(*trip->passengerReservation->id);
    QPointer<QPushButton> button(reportTripButton);
    // Hides the button straight away without a reload. The popup keeps this callback, so it holds
    // the button weakly and not the screen.
    popup->onComplaintSent = [button] {
        if (button)
            button->hide();
    };
    present(popup, true);
}

// A trip without route coordinates has nothing to draw on a map, so the tap stops here.
void TripDetailsVC::track()
{
    if (tripPresenter->routeCoordinates())
        tripPresenter->track();
}
