/*
 * Takes the passenger from two chosen points to a requested trip. Each chosen point goes through
 * refreshMapAndRoute, which asks for a route as soon as both are known. A found route fills
 * requestModel and, after a short delay, opens the car picker; its confirmation goes to the
 * presenter as an offer. isSourceLocation says which of the two points is being handled, so it has
 * to be set before a chooser opens or the map is refreshed. Route, geocoding and dismissal
 * callbacks hold the controller weakly, since they may run after it is gone.
 */
#include "rides/RequestUberTripVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "cars/PickCarPopupVC.h"
#include "maps/core/GoogleMapsUitils.h"
#include "maps/core/MapBoxModel.h"
#include "maps/core/ReverseGeocoding.h"
#include "platform/DateExtensions.h"
#include "platform/Dispatch.h"
#include "platform/mapview/MapPath.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "prebook/core/PreboookingRequestModel.h"
#include "rides/RouteLine.h"
#include "rides/SearchDriverPopupVC.h"
#include "rides/core/RequestUberTripPresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// An address longer than its field shows from its start (the district), not its end, where
// setText leaves the cursor.
void showAddress(QLineEdit* field, const QString& address)
{
    field->setText(address);
    field->setCursorPosition(0);
}

// Looks like an input but acts as a button: it takes neither text nor focus, and the controller's
// event filter turns a release on it into opening the chooser.
QLineEdit* tapField(QWidget* parent, const QString& placeholderKey, const QString& icon)
{
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(L(placeholderKey));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setMinimumHeight(46);
    field->setFont(AppFont::font(AppFont::Weight::regular, 14));
    field->addAction(ImageAssets::icon(icon), QLineEdit::LeadingPosition);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #E2E8F0;"
                                        " border-radius: 10px; padding: 0 8px; }"));
    return field;
}

// The text is in UTC but carries no zone mark, so a reader has to know it: 14:30:05 at UTC+3
// becomes 11:30:05.
QString utcText(const QDateTime& moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

} // namespace

// Only stores what is known in advance; the widgets do not exist until viewDidLoad, which shows
// these values. The private trip is kept for the first viewWillAppear.
RequestUberTripVC::RequestUberTripVC(const std::optional<TripDetailsCodableModel>& trip,
    const std::optional<PrivateTripModel>& privateTrip, const std::optional<Location>& location)
    : ViewControllerWithTitle(QStringLiteral("find_ride"), AppColors::background())
    , requestModel(std::make_shared<PreboookingRequestModel>(TripTypes::privateTrip))
    , privateTrip(privateTrip)
    , prefilledModel(privateTrip)
{
    if (trip) {
        fromCaption = trip->fromCaption;
        toCaption = trip->toCaption;
        // A point counts only when both of its coordinates are present; half a pair leaves the
        // location unset.
        if (trip->toLatitude && trip->toLongitude)
            destinationLocation = Location(*trip->toLatitude, *trip->toLongitude);
        if (trip->fromLatitude && trip->fromLongitude)
            userLocation = Location(*trip->fromLatitude, *trip->fromLongitude);
    }
    // An explicitly given location wins over the pickup of the trip, so this must follow the block
    // above.
    if (location)
        userLocation = location;
    presenter = std::make_unique<RequestUberTripPresenter>(this, trip);
    if (privateTrip && privateTrip->consumerId)
        requestModel->consumerId = privateTrip->consumerId;
}

RequestUberTripVC::RequestUberTripVC(std::optional<PrivateTripModel> prefilled)
    : RequestUberTripVC(std::nullopt, prefilled, std::nullopt)
{
}

// Defined here, where RequestUberTripPresenter is a complete type, as the unique_ptr needs that to
// delete it.
RequestUberTripVC::~RequestUberTripVC() = default;

void RequestUberTripVC::buildLayout()
{
    QWidget* root = view();
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* fields = new QWidget(root);
    ViewStyle::of(fields)->setBackgroundColor(AppColors::background());
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(16, 10, 16, 12);
    column->setSpacing(8);
    auto* pickupRow = new QHBoxLayout;
    sourceLocationTextField
        = tapField(fields, QStringLiteral("pickup_point"), QStringLiteral("source_location"));
    currentLocationButton = new QPushButton(fields);
    currentLocationButton->setAccessibleName(L(QStringLiteral("current_location")));
    currentLocationButton->setIcon(ImageAssets::icon(QStringLiteral("source")));
    currentLocationButton->setIconSize(QSize(22, 22));
    currentLocationButton->setFixedSize(46, 46);
    currentLocationButton->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: 1px solid #E2E8F0; "
                       "border-radius: 10px; }"));
    pickupRow->addWidget(sourceLocationTextField, 1);
    pickupRow->addWidget(currentLocationButton);
    column->addLayout(pickupRow);
    destinationLocationTextField
        = tapField(fields, QStringLiteral("pickoff_point"), QStringLiteral("destination_location"));
    column->addWidget(destinationLocationTextField);
    layout->addWidget(fields);

    mapView = new MapView(root);
    // The map alone stretches, so it takes all the height that the fields above and the button
    // below leave over.
    layout->addWidget(mapView, 1);

    auto* bottom = new QWidget(root);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(16, 12, 16, 20);
    nextButton = new QPushButton(L(QStringLiteral("next_button")), bottom);
    nextButton->setMinimumHeight(50);
    nextButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    bottomRow->addWidget(nextButton);
    layout->addWidget(bottom);

    // The fields are read-only, so their taps are caught by eventFilter instead of by an editing
    // signal.
    sourceLocationTextField->installEventFilter(this);
    destinationLocationTextField->installEventFilter(this);
    connect(nextButton, &QPushButton::clicked, this, &RequestUberTripVC::reserve);
    connect(
        currentLocationButton, &QPushButton::clicked, this, &RequestUberTripVC::getCurrentLocation);
}

void RequestUberTripVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // Comes before everything below, which writes to the fields, the map and the button.
    buildLayout();
    mapView->settings.allowScrollGesturesDuringRotateOrZoom = false;
    mapView->settings.myLocationButton = false;
    mapView->settings.compassButton = false;
    setTitle(L(QStringLiteral("Request Ride")));
    // The button stays disabled until routeFound enables it, because a request without a route has
    // no distance or duration.
    setNextEnabled(false);

    if (fromCaption && !fromCaption->isEmpty())
        showAddress(sourceLocationTextField, *fromCaption);
    if (toCaption && !toCaption->isEmpty())
        showAddress(destinationLocationTextField, *toCaption);
    if (userLocation)
        putMarker(true, *userLocation);
    if (destinationLocation) {
        putMarker(false, *destinationLocation);
        fitBothPoints();
    }
    if (presenter->trip && presenter->trip->fromToRoute)
        drawRoute(*presenter->trip->fromToRoute);
    // An existing trip means that a search is already running, so its popup is shown again. While
    // it is up, presentPicker returns early, and the route requested below cannot put a car picker
    // over it.
    if (presenter->trip)
        presentSearchDriverPopup();
    if (userLocation) {
        refreshMapAndRoute();
        reverseGeocodePickup();
    }
}

void RequestUberTripVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    setNavigationBarColor(AppColors::background());
    if (!privateTrip)
        return;
    // Copied and cleared at once, so that the link is applied on the first appearance only. Later
    // appearances would otherwise overwrite the points the passenger has chosen since.
    const PrivateTripModel link = *privateTrip;
    privateTrip.reset();
    showAddress(destinationLocationTextField, link.destinationCaption);
    showAddress(sourceLocationTextField, link.sourceCaption);
    // The flag is true for the drop-off and false for the pickup, the opposite sense of the first
    // argument of putMarker and openChooser.
    requestModel->setLocation(
        QGeoCoordinate(link.sourceLat, link.sourceLang), false, link.sourceCaption);
    requestModel->setLocation(
        QGeoCoordinate(link.destinationLat, link.destinationLang), true, link.destinationCaption);
    // Each side is refreshed as it is set, as if the passenger chose both in turn.
    isSourceLocation = true;
    userLocation = Location(link.sourceLat, link.sourceLang);
    // With no destination known yet, this call only marks the pickup and moves the camera; the
    // second call below has both points and asks for the route.
    refreshMapAndRoute();
    isSourceLocation = false;
    destinationLocation = Location(link.destinationLat, link.destinationLang);
    putMarker(false, *destinationLocation);
    refreshMapAndRoute();
}

void RequestUberTripVC::viewDidAppear(bool animated)
{
    ViewControllerWithTitle::viewDidAppear(animated);
    // Shown again as a screen it presented closes its own (the chooser's place search): the
    // chooser is still up and no second one opens.
    if (isOpenedBefore || presentedViewController())
        return;
    // Asks for what is missing: the drop-off when the pickup is known, the pickup when it is not.
    // With both points known no chooser opens.
    if (userLocation && !destinationLocation) {
        openChooser(false);
    } else if (!userLocation) {
        isOpenedBefore = true;
        openChooser(true);
    }
}

void RequestUberTripVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    // Undoes the bar colour set in viewWillAppear, so that it does not stay on for the next
    // screen.
    resetNavigationBarAppearance();
}

bool RequestUberTripVC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == sourceLocationTextField) {
            // The event is consumed after the chooser opens, so the field itself does not handle
            // the release.
            openChooser(true);
            return true;
        }
        if (watched == destinationLocationTextField) {
            openChooser(false);
            return true;
        }
    }
    return ViewControllerWithTitle::eventFilter(watched, event);
}

// State and colour change together, since the style sheet sets a fixed background that would not
// fade by itself when the button is disabled.
void RequestUberTripVC::setNextEnabled(bool enabled)
{
    nextButton->setEnabled(enabled);
    nextButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border-radius: 12px; }")
            .arg((enabled ? enabledColour : disabledColour).name()));
}

void RequestUberTripVC::openChooser(bool pickup)
{
    // Remembered because didFetchPlace later receives a place without being told which side it is
    // for.
    isSourceLocation = pickup;
    Coordinator::showChooseLocationPopup(
        pickup ? LocationType::pickup : LocationType::dropOff, this);
}

void RequestUberTripVC::didTapChooseFromMap(LocationType type)
{
    QPointer<RequestUberTripVC> self(this);
    auto open = [self, type] {
        if (self)
            Helper::openMapLocationPicker(std::nullopt, type, true, self->navigationController());
    };
    // The map picker has to wait until the chooser is gone, so it is passed to dismiss as the
    // completion. With nothing presented it opens directly.
    if (presentedViewController())
        dismiss(true, open);
    else
        open();
}

void RequestUberTripVC::getCurrentLocation()
{
    // The current location button always concerns the pickup, whichever side was handled last.
    isSourceLocation = true;
    Helper::openMapLocationPicker(std::nullopt, LocationType::pickup, true, navigationController());
}

void RequestUberTripVC::didFetchPlace(const PlaceDetails& place)
{
    QPointer<RequestUberTripVC> self(this);
    // The side is read now and captured, together with a copy of the place, because the reference
    // and isSourceLocation may have changed by the time the dismissal completes.
    const LocationType type = isSourceLocation ? LocationType::pickup : LocationType::dropOff;
    auto open = [self, place, type] {
        if (self)
            Helper::openMapLocationPicker(
                Location(place.coordinate), type, false, self->navigationController());
    };
    if (presentedViewController())
        dismiss(true, open);
    else
        open();
}

void RequestUberTripVC::didChooseLocation(
    const Location& location, LocationType type, const QString& address)
{
    if (presentedViewController())
        dismiss(true);
    const bool destination = type == LocationType::dropOff;
    // The flag and the location are both set before refreshMapAndRoute, which uses the flag to
    // pick the point it marks.
    isSourceLocation = !destination;
    if (destination)
        destinationLocation = location;
    else
        userLocation = location;
    refreshMapAndRoute();
    showAddress(destination ? destinationLocationTextField : sourceLocationTextField, address);
    requestModel->setLocation(location.coordinate, destination, address);
}

void RequestUberTripVC::putMarker(bool pickup, const Location& at)
{
    // A reference to the member, so that the new marker assigned below is the one found and
    // replaced next time. Each side thus has at most one marker.
    QPointer<Marker>& marker = pickup ? sourceMarker : destinationMarker;
    if (marker) {
        // Taken off the map at once, because deleteLater destroys the object only when control
        // returns to the event loop.
        marker->setMap(nullptr);
        marker->deleteLater();
    }
    marker = new Marker(at.coordinate, mapView);
    marker->icon = ImageAssets::image(
        pickup ? QStringLiteral("source") : QStringLiteral("destination_marker"), QSize(36, 36));
    marker->setMap(mapView);
}

void RequestUberTripVC::refreshMapAndRoute()
{
    // The point that was just changed. If that side is still unknown there is nothing to mark, and
    // no route is requested even when the other side is set.
    const std::optional<Location>& current = isSourceLocation ? userLocation : destinationLocation;
    if (!current)
        return;
    putMarker(isSourceLocation, *current);
    if (userLocation && destinationLocation) {
        // Both outcomes, routeFound and routeFailed, dismiss this loader; a further exit from the
        // request would have to do so as well.
        showLoader();
        QPointer<RequestUberTripVC> self(this);
        GoogleMapsUitils::getRouteIfFarEnough(
            userLocation, destinationLocation,
            [self](const Legs& leg, const std::optional<QString>& path) {
                if (self)
                    self->routeFound(leg, path);
            },
            [self](const std::optional<QString>& message) {
                if (self)
                    self->routeFailed(message);
            },
            this);
        return;
    }
    // Copied by value, since current refers to a member that may change before the posted call
    // runs.
    const QGeoCoordinate at = current->coordinate;
    QPointer<MapView> map(mapView);
    Dispatch::main(
        [map, at] {
            if (map)
                map->animateCamera(MapCamera(at, pointZoom));
        },
        this);
}

void RequestUberTripVC::fitBothPoints()
{
    // Repeated calls leave a single pending fit. The points are read when the timer fires, so the
    // camera shows the latest pair.
    fitTimer.cancel();
    fitTimer = Clock::shared().schedule(fitDelayMs, this, [this] {
        if (userLocation && destinationLocation)
            mapView->animateCamera(userLocation->coordinate, destinationLocation->coordinate, 0);
    });
}

void RequestUberTripVC::drawRoute(const QString& encodedPath)
{
    // The old line goes first, so that only one route is on the map. Deleting a null pointer is
    // harmless, which covers the first route.
    delete oldPolyLine.data();
    oldPolyLine = new RouteLine(encodedPath, 3, enabledColour, mapView);
}

void RequestUberTripVC::routeFound(const Legs& leg, const std::optional<QString>& encodedPath)
{
    dismissLoader();
    setNextEnabled(true);
    if (encodedPath)
        drawRoute(*encodedPath);
    fitBothPoints();
    // Stored before fillRequestModelFromRoute, which reads distance and duration from it.
    googleLegs = leg;
    fillRequestModelFromRoute();
    // A new route restarts the wait, so two quick results lead to one attempt to open the picker
    // and not two.
    pickerTimer.cancel();
    pickerTimer = Clock::shared().schedule(pickerDelayMs, this, [this] { presentPicker(); });
}

void RequestUberTripVC::routeFailed(const std::optional<QString>& message)
{
    dismissLoader();
    setNextEnabled(false);
    // The too-short distance is recognised by its localized text, so the sender must use the same
    // key. It is shown as an error; every other failure is shown as information.
    if (message && *message == L(QStringLiteral("min_distance_error"))) {
        Helper::showMessageOnMain(L(QStringLiteral("Error")), *message, ToastTheme::error);
        return;
    }
    // A missing or empty message falls back to the general text for no route.
    Helper::showMessageOnMain(L(QStringLiteral("Note")),
        message && !message->isEmpty() ? *message : L(QStringLiteral("no_route_found")),
        ToastTheme::info);
}

void RequestUberTripVC::fillRequestModelFromRoute()
{
    std::optional<double> metres;
    std::optional<double> seconds;
    // Distance and duration can be missing independently. Without a distance the model gets 0, and
    // without a duration it keeps nullopt, which stays distinct from zero seconds.
    if (googleLegs) {
        if (googleLegs->distance)
            metres = googleLegs->distance->value;
        if (googleLegs->duration)
            seconds = googleLegs->duration->value;
    }
    // std::round takes halves away from zero: 2,500 m is 3 km.
    requestModel->distance = metres ? std::round(*metres / 1000.0) : 0.0;
    requestModel->duration = seconds;
    // The clock is read once, so that start and end are counted from the same moment.
    const QDateTime now = Clock::shared().currentDateTime();
    requestModel->startDateTime = now;
    requestModel->startDateTimeString = utcText(now);
    // Seconds become milliseconds before they are added: 90.5 s moves the end by 90,500 ms. With
    // no duration the end equals the start.
    requestModel->endDateTime = utcText(now.addMSecs(qint64(seconds.value_or(0) * 1000)));
}

void RequestUberTripVC::presentPicker()
{
    // Checked again here because the delayed call and the button both lead to this method.
    if (!userLocation || !destinationLocation)
        return;
    // One picker at a time: the route may come back while one is already up.
    if (presentedViewController())
        return;
    auto* picker = new PickCarPopupVC(requestModel);
    picker->delegate = this;
    present(picker, true);
}

void RequestUberTripVC::reserve()
{
    // Refills the model so that the start and end times count from this tap and not from the
    // moment the route arrived.
    fillRequestModelFromRoute();
    presentPicker();
}

void RequestUberTripVC::didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>& model)
{
    // The cast limits the dismissal to the car picker; if something else is presented, it stays
    // up.
    if (auto* picker = qobject_cast<PickCarPopupVC*>(presentedViewController()))
        picker->dismiss(true);
    // The confirmed model replaces the held one first, so that the fresh times and the route
    // values are written into the model whose parameters are then sent.
    requestModel = model;
    fillRequestModelFromRoute();
    presenter->requestTrip(requestModel->offerTripParameters());
}

void RequestUberTripVC::presentSearchDriverPopup()
{
    auto* popup = new SearchDriverPopupVC;
    // The popup reports back to this controller, so the delegate is set before it is presented.
    popup->delegate = this;
    popup->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    present(popup, true);
}

void RequestUberTripVC::cancelSearch()
{
    // An offer can be cancelled only by its id; without a trip or an id the call does nothing.
    if (presenter->trip && presenter->trip->tripId)
        presenter->cancelOffer(*presenter->trip->tripId);
}

void RequestUberTripVC::reverseGeocodePickup()
{
    if (!userLocation)
        return;
    // The coordinate is captured with the request, so that the caption and the coordinates written
    // to the model belong to the same point.
    const QGeoCoordinate at = userLocation->coordinate;
    QPointer<RequestUberTripVC> self(this);
    reverseGeocodeWithMapBox(
        at.latitude(), at.longitude(),
        [self, at](const std::optional<MapBoxModel>& reply) {
            if (!self)
                return;
            // Only the first feature is used: a text of A and a context of B give "A, B". A reply
            // without features gives an empty caption, both in the field and in the model.
            std::optional<QString> caption;
            if (reply && reply->features && !reply->features->isEmpty()) {
                const Features& first = reply->features->first();
                caption = first.text_ar.value_or(QString()) + QStringLiteral(", ")
                    + first.contextText();
            }
            showAddress(self->sourceLocationTextField, caption.value_or(QString()));
            self->requestModel->userLocationLat = at.latitude();
            self->requestModel->userLocationLong = at.longitude();
            self->requestModel->fromCaption = caption.value_or(QString());
        },
        this);
}
