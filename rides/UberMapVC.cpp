/*
 * Shows the ride as a map with markers and a route line, above a bottom panel for the side that is
 * using it. The screen owns the presenter and registers as its delegate in viewDidLoad(); from
 * then on the presenter drives it, while the panels' callbacks carry taps back. Marker and route
 * changes are posted through Dispatch::main with a weak pointer, so they do nothing once the
 * screen has gone. Animated camera moves first set the map's padding, so that the points land in
 * the part not covered by the bar or the panel.
 */
#include "rides/UberMapVC.h"

#include "app/BaseScreenActions.h"
#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/core/NumberText.h"
#include "app/core/UpdateTripForHub.h"
#include "platform/Dispatch.h"
#include "platform/mapview/MapPath.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "rides/PassengerView.h"
#include "rides/RouteLine.h"
#include "rides/UberDriverPopupVC.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberPassengerPopupVC.h"
#include "trips/TripBillPopupVC.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QImage markerIcon(const QString& name)
{
    return ImageAssets::image(name, QSize(36, 36));
}

} // namespace

// tripRecord is the trip as it was opened and gives the first camera position; the live record is
// presenter->tripDetails.
UberMapVC::UberMapVC(const TripDetailsCodableModel& trip, bool isDriver)
    : ViewControllerWithTitle(QString(), AppColors::background())
    , isCurrentUserDriver(isDriver)
    , presenter(std::make_unique<UberMapPresenter>(trip, isDriver))
    , tripRecord(trip)
{
}

// Defined here because the unique_ptr needs the complete UberMapPresenter to delete it.
UberMapVC::~UberMapVC() = default;

void UberMapVC::openChat(const ChatPartner& partner)
{
    Coordinator::openChat(partner, navigationController());
}

// Heading in degrees clockwise from north, taking latitude and longitude as a flat grid. One
// degree up and one to the right is 90 - 45 = 45. Up and to the left is 90 + 45 + 180 = 315:
// atan() covers only half a circle, so the left half needs the extra 180.
double UberMapVC::bearing(const QGeoCoordinate& from, const QGeoCoordinate& to)
{
    const double dLat = to.latitude() - from.latitude();
    const double dLng = to.longitude() - from.longitude();
    const double degrees = 180.0 / M_PI;
    if (dLng > 0)
        return 90.0 - std::atan(dLat / dLng) * degrees;
    if (dLng < 0)
        return 90.0 - std::atan(dLat / dLng) * degrees + 180.0;
    // Without a change in longitude the division is not possible: south is 180, while north and an
    // unmoved point are 0.
    return dLat < 0 ? 180.0 : 0.0;
}

void UberMapVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    setTitle(QString());
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    mapView = new MapView(view());
    layout->addWidget(mapView);
    mapView->settings.allowScrollGesturesDuringRotateOrZoom = false;
    mapView->settings.myLocationButton = false;
    mapView->settings.compassButton = false;
    // Both coordinates are needed; with one missing, the camera is first moved when a marker or a
    // route arrives.
    if (const std::optional<double> lat = tripRecord.fromLatitude) {
        if (const std::optional<double> lng = tripRecord.fromLongitude)
            mapView->moveCamera(MapCamera(QGeoCoordinate(*lat, *lng), 14));
    }
    // The delegate has to be set first: the presenter's viewDidLoad() asks for the title and the
    // layout at once, and without a delegate those calls would be skipped.
    presenter->setDelegate(this);
    presenter->viewDidLoad();
}

void UberMapVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    setNavigationBarColor(AppColors::background());
}

void UberMapVC::viewDidAppear(bool animated)
{
    ViewControllerWithTitle::viewDidAppear(animated);
    if (ViewController* panel = panelToShow) {
        // Emptied before the panel is shown, so a later appearance does not show it a second time.
        panelToShow.clear();
        BaseScreenActions::showBottomChild(this, panel);
    }
    // The hub's updates were ignored while another screen (the chat) covered the ride:
    // the trip is read again at once instead of at the next two-minute re-read.
    if (std::exchange(coveredOnStack, false) && presenter->isTripUpdateTimerRunning())
        presenter->tripUpdateTick();
}

// A panel asked for before the screen is visible waits in panelToShow until viewDidAppear(). The
// first layout call comes from within viewDidLoad(), so it can arrive that early.
void UberMapVC::showPanel(ViewController* panel)
{
    if (isVisible())
        BaseScreenActions::showBottomChild(this, panel);
    else
        panelToShow = panel;
}

void UberMapVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    resetNavigationBarAppearance();
    NavigationController* navigation = navigationController();
    // Being still in the stack means covered rather than left. viewDidAppear() uses this once to
    // decide on a new request.
    coveredOnStack = navigation && navigation->viewControllers().contains(this);
}

void UberMapVC::resizeEvent(QResizeEvent* event)
{
    ViewControllerWithTitle::resizeEvent(event);
    // A panel shown before the screen had its size keeps to the bottom edge.
    for (ViewController* panel : { static_cast<ViewController*>(popupVC.data()),
             static_cast<ViewController*>(passengerPopupVC.data()) }) {
        // A panel that is hidden or not attached to this screen is left alone.
        if (panel && !panel->isHidden() && panel->parentViewController() == this)
            panel->setGeometry(0, height() - BaseScreenActions::bottomChildHeight, width(),
                BaseScreenActions::bottomChildHeight);
    }
}

// Measures how much of the map lies under the navigation bar and under the panel. For a map
// filling a view 800 high, a bar ending at 60 and a panel height of 300, panelTop is 500 and the
// margins are 60 and 300. Without a map all are 0.
QMargins UberMapVC::coveredMargins()
{
    if (!mapView)
        return {};
    int top = 0;
    const NavigationController* navigation = navigationController();
    if (const NavigationBar* bar = navigation ? navigation->navigationBar() : nullptr;
        bar && bar->isVisible()) {
        // The bar and the map are different widgets, so the bar's lower edge goes through global
        // coordinates. A bar that ends above the map gives a negative value, which the clamp turns
        // into 0.
        const QPoint barBottom = mapView->mapFromGlobal(bar->mapToGlobal(QPoint(0, bar->height())));
        top = std::clamp(barBottom.y(), 0, mapView->height());
    }
    int bottom = 0;
    for (const ViewController* panel : { static_cast<ViewController*>(popupVC.data()),
             static_cast<ViewController*>(passengerPopupVC.data()) }) {
        if (!panel)
            continue;
        const bool shown = panel->parentViewController() == this && !panel->isHidden();
        // A panel waiting in panelToShow already counts as covering, so a camera move made before
        // the screen appears leaves room for it.
        if (!shown && panel != panelToShow.data())
            continue;
        // Uses the panel's resting place, not its present geometry, so a panel that is still
        // sliding gives the final margin.
        const int panelTop = view()->height() - BaseScreenActions::bottomChildHeight;
        const int mapBottom = mapView->mapTo(view(), QPoint(0, mapView->height())).y();
        bottom = std::max(bottom, std::clamp(mapBottom - panelTop, 0, mapView->height()));
    }
    // The two margins together stay within the map: with a height of 300, a top of 60 and a bottom
    // of 300, the bottom is cut to 240.
    return QMargins(0, top, 0, std::min(bottom, mapView->height() - top));
}

// Called right before each animated camera move, since the margins change as the bar and the
// panels come and go.
void UberMapVC::fitToUncoveredMap()
{
    mapView->setPadding(coveredMargins());
}

void UberMapVC::setScreenTitle(const QString& title)
{
    setTitle(title);
}

// Creates the panel on first use and loads its view, because callers write to its labels and
// buttons straight away.
UberPassengerPopupVC* UberMapVC::captainPanel()
{
    if (!passengerPopupVC) {
        passengerPopupVC = new UberPassengerPopupVC;
        // Made early (before the layout shows it): a child kept without its slide.
        passengerPopupVC->setParent(this);
        passengerPopupVC->hide();
        passengerPopupVC->loadViewIfNeeded();
    }
    return passengerPopupVC;
}

UberDriverPopupVC* UberMapVC::passengerPanel()
{
    if (!popupVC) {
        popupVC = new UberDriverPopupVC;
        popupVC->setParent(this);
        popupVC->hide();
        popupVC->loadViewIfNeeded();
    }
    return popupVC;
}

// Runs again each time pending is reported, so it refills the card and replaces the callbacks, but
// shows the panel only when it is new.
void UberMapVC::showCaptainLayout()
{
    // Has to be read before captainPanel(), which creates the panel and would make this false.
    const bool fresh = !passengerPopupVC;
    UberPassengerPopupVC* panel = captainPanel();
    if (fresh)
        showPanel(panel);
    const ReservationForDrivers reservation = presenter->firstReservation();
    const std::optional<TripDetailsCodableModel>& record = presenter->tripDetails;
    PassengerView* card = panel->passengerView;
    card->passengerNameLabel->setText(reservation.passengerName.value_or(QString()));
    card->passengerPhoto->setPixmap(
        ImageAssets::pixmap(QStringLiteral("img_default_user"), { 52, 52 }));
    card->tripsCountLabel->setText(
        Lplural(QStringLiteral("%d_trips"), reservation.totalCount.value_or(0)));
    // Without a record or a payment type the card is given true.
    card->setPaymentType(!record || record->paymentType.value_or(true));
    const double price = record && record->tripCostCalculatorResponse
        ? record->tripCostCalculatorResponse->realCost.value_or(0)
        : 0;
    card->tripPriceLabel->setText(formatPrice(price));
    // A missing or zero rating shows the no-rate text instead of a number.
    const std::optional<double> rate = reservation.totalRate;
    card->totalRateLabel->setText(
        rate && *rate > 0 ? NumberText::decimal(*rate, 1) : L(QStringLiteral("no_rate")));

    const UberTripInfo info = presenter->tripInfo();
    panel->startWaitTimer(presenter->arrivedDate());
    panel->configureForStatus(info.tripStatus, info.isArrivedToPickup, info.arrivedDate);
    panel->fromCaptainLabel->setText(info.fromCaptain);
    panel->toCaptainLabel->setText(info.toCaptain);

    // The panel keeps these callbacks, so they hold the screen weakly and test it before use.
    QPointer<UberMapVC> self(this);
    panel->onCancelTripFromDriverSide = [self] {
        if (!self || !self->presenter->tripDetails || !self->presenter->tripDetails->tripId)
            return;
        // Cancels by trip id, with no reason text and no analytics, unlike the passenger's
        // cancellation.
        self->presenter->sendCancelRequest(
            UberRoutes::CancelMyOfferTripForDriver(*self->presenter->tripDetails->tripId),
            QString(), false);
    };
    panel->onTrackTripOnMapTapped = [self](bool pickup) {
        if (!self)
            return;
        // True leads to the pickup point, false to the destination. If that point has no
        // coordinates, the tap does nothing.
        const std::optional<Location> point
            = pickup ? self->presenter->sourceLocation() : self->presenter->destinationLocation();
        if (point)
            Helper::openDirectionsInMaps(
                QString(), point->coordinate.latitude(), point->coordinate.longitude());
    };
    panel->onUpdateTripStatusFromDriverSide
        = [self](TripStatuses status, std::optional<bool> arrival) {
              if (!self)
                  return;
              // Arrival has its own request, which also sends the position; the status passed
              // along with it is not used.
              if (arrival.value_or(false))
                  self->presenter->arrivedToPickup();
              else
                  self->presenter->changeTripStatus(status.rawValue());
          };
    panel->onCallPassenger = [self] {
        if (self)
            self->presenter->callPassenger();
    };
    panel->onMessagePassenger = [self] {
        if (self)
            self->presenter->openChatWithPassenger();
    };
}

void UberMapVC::showPassengerLayout()
{
    const bool fresh = !popupVC;
    UberDriverPopupVC* panel = passengerPanel();
    if (fresh)
        showPanel(panel);
    const std::optional<TripDetailsCodableModel>& record = presenter->tripDetails;
    // A record without a captain or a car fills the panel from empty models, so the layout can
    // still come up.
    panel->configure(record && record->driver ? *record->driver : TripDriverModel {},
        record && record->tripCar ? *record->tripCar : TripCar {}, 0.0);
    panel->updateForStatus(presenter->tripInfo().tripStatus);
    QPointer<UberMapVC> self(this);
    panel->onCancelTripFromPassengerSideAction = [self](int reasonId) {
        if (self)
            self->presenter->cancelTrip(reasonId);
    };
    panel->onCallDriver = [self] {
        if (self)
            self->presenter->callCaptain();
    };
    panel->onMessageDriver = [self] {
        if (self)
            self->presenter->openChatWithCaptain();
    };
}

// Lighter than the layout calls: it updates the title and a panel that already exists, and never
// creates one.
void UberMapVC::refreshPopup()
{
    setTitle(presenter->screenTitle);
    const UberTripInfo info = presenter->tripInfo();
    if (isCurrentUserDriver) {
        if (passengerPopupVC) {
            passengerPopupVC->configureForStatus(
                info.tripStatus, info.isArrivedToPickup, info.arrivedDate);
            passengerPopupVC->fromCaptainLabel->setText(info.fromCaptain);
            passengerPopupVC->toCaptainLabel->setText(info.toCaptain);
        }
    } else if (popupVC) {
        popupVC->updateForStatus(info.tripStatus);
    }
}

void UberMapVC::updateRouteInfo(qint64 status, double distanceKm, double minutes)
{
    // The panels take the status less one, so a status of 2 reaches them as kind 1.
    const int kind = int(status) - 1;
    if (isCurrentUserDriver)
        captainPanel()->showDistanceAndTime(kind, distanceKm, minutes);
    else
        passengerPanel()->showDistanceAndTime(kind, distanceKm, minutes);
}

void UberMapVC::updateSourceMarker(
    const Location& location, const QString& title, const QString& icon)
{
    QPointer<UberMapVC> self(this);
    Dispatch::main(
        [self, location, title, icon] {
            if (self)
                self->moveSourceMarker(location, title, icon);
        },
        this);
}

// An existing marker glides to the new point, turned to the bearing from its present position;
// title and icon are used only when the marker is created. After clearRoute() the next position
// creates it again and brings the camera to it.
void UberMapVC::moveSourceMarker(
    const Location& location, const QString& title, const QString& icon)
{
    if (sourceMarker) {
        const double rotation = bearing(sourceMarker->position(), location.coordinate);
        sourceMarker->animateTo(location.coordinate, rotation, markerMoveMs);
        return;
    }
    sourceMarker = new Marker(location.coordinate, mapView);
    // Anchored at the icon's centre, so turning it does not shift it off the position.
    sourceMarker->groundAnchor = QPointF(0.5, 0.5);
    sourceMarker->title = title;
    sourceMarker->icon = markerIcon(icon);
    sourceMarker->setMap(mapView);
    fitToUncoveredMap();
    mapView->animateCamera(MapCamera(location.coordinate, markerZoom));
}

void UberMapVC::updateDestinationMarker(
    const Location& location, const QString& title, const QString& icon)
{
    QPointer<UberMapVC> self(this);
    Dispatch::main(
        [self, location, title, icon] {
            if (self)
                self->placeDestinationMarker(location, title, icon);
        },
        this);
}

void UberMapVC::placeDestinationMarker(
    const Location& location, const QString& title, const QString& icon)
{
    // A marker already on the map takes the new icon and jumps to the point, without animation or
    // camera move.
    if (destinationMarker) {
        destinationMarker->icon = markerIcon(icon);
        destinationMarker->setPosition(location.coordinate);
        return;
    }
    destinationMarker = new Marker(location.coordinate, mapView);
    destinationMarker->title = title;
    destinationMarker->icon = markerIcon(icon);
    destinationMarker->setMap(mapView);
    // The camera is fitted to both markers at most once: the flag is set with the first
    // destination marker, fitted or not, and survives clearRoute(). Later routes are fitted by
    // drawRoute() instead.
    if (!isBoundDestinationMarkersToMap) {
        if (sourceMarker) {
            fitToUncoveredMap();
            mapView->animateCamera(
                sourceMarker->position(), destinationMarker->position(), fitPadding);
        }
        isBoundDestinationMarkersToMap = true;
    }
}

void UberMapVC::clearRoute()
{
    QPointer<UberMapVC> self(this);
    Dispatch::main(
        [self] {
            if (!self)
                return;
            self->mapView->clear();
            delete self->oldPolyLine.data();
            for (Marker* drawn : { self->sourceMarker.data(), self->destinationMarker.data() }) {
                if (drawn)
                    drawn->deleteLater();
            }
            // deleteLater() leaves the markers alive until the event loop runs, so the pointers
            // are emptied by hand. Otherwise the next position would move a marker that is about
            // to be deleted.
            self->sourceMarker.clear();
            self->destinationMarker.clear();
            self->oldPolyLine.clear();
        },
        this);
}

void UberMapVC::drawRoute(const QString& points, const Location& from, const Location& to)
{
    QPointer<UberMapVC> self(this);
    Dispatch::main(
        [self, points, from, to] {
            if (!self)
                return;
            // Deleting a null pointer does nothing, so the first route needs no test.
            delete self->oldPolyLine.data();
            self->oldPolyLine = new RouteLine(points, 2, AppColors::header(), self->mapView);
            // A new route drops the fit still waiting for the former one. The delay matters too:
            // the captain's marker, created again right after the line, zooms to his position, and
            // the later fit brings the whole leg into view.
            self->routeFitTimer.cancel();
            self->routeFitTimer = Clock::shared().schedule(routeFitDelayMs, self, [self, from, to] {
                if (!self)
                    return;
                self->fitToUncoveredMap();
                self->mapView->animateCamera(from.coordinate, to.coordinate, 0);
            });
        },
        this);
}

void UberMapVC::enableTripActionButton()
{
    // The presenter's position tick asks for this on both sides. The passenger's side has to leave
    // before captainPanel(), which would create a panel it does not use.
    if (!isCurrentUserDriver)
        return;
    QPushButton* button = captainPanel()->startOrFinishOrArrivedTripButton;
    button->setEnabled(true);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border-radius: 12px; }")
            .arg(AppColors::main().name()));
}

// The side's panel is put away before the bill covers the screen. The bill's second argument is
// true for the passenger.
void UberMapVC::showBill(const QList<PriceModel>& rows)
{
    if (isCurrentUserDriver) {
        if (passengerPopupVC)
            BaseScreenActions::hideBottomChild(this, passengerPopupVC);
        else if (popupVC)
            BaseScreenActions::hideBottomChild(this, popupVC);
    } else if (popupVC) {
        BaseScreenActions::hideBottomChild(this, popupVC);
    }
    auto* bill = new TripBillPopupVC(rows, !isCurrentUserDriver);
    bill->delegate = this;
    bill->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    bill->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    present(bill, true);
}

void UberMapVC::popToRoot()
{
    if (NavigationController* navigation = navigationController())
        navigation->popToRootViewController(true);
}

void UberMapVC::tripBillDidTapRate()
{
    QPointer<UberMapVC> self(this);
    // The rating popup is opened from the dismissal's completion, so it does not compete with the
    // bill still on screen. The weak pointer covers a screen that goes away meanwhile, and with no
    // person to rate nothing opens.
    dismiss(true, [self] {
        if (!self || !self->presenter->tripDetails)
            return;
        const std::optional<PersonModel> person = self->presenter->tripDetails->personToRate();
        if (person)
            Coordinator::showRateDriverPopup(*person, self);
    });
}

void UberMapVC::didSubmitRating()
{
    dismiss(true);
    popToRoot();
}

void UberMapVC::didTapOutsidePopup()
{
    dismiss(true);
    popToRoot();
}

// Goes back one screen, whereas a submitted rating or a tap outside the popup returns to the root.
// The kind of button is not used.
void UberMapVC::didTapDoneButton(DoneTypes)
{
    dismiss(true);
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
