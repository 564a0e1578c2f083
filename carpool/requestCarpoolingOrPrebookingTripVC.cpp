/*
 * Lets a passenger pick two points on a map, fetches the route between them and opens the date and
 * time step. Choosers and map pickers report back through the delegate methods, and
 * didChooseLocation stores the point and calls showEditedPoint, which redraws the marker and
 * requests the route once both points are set. routeFound fills distance and duration into
 * requestModel and schedules the next step, while routeFailed disables the next button.
 * isSourceLocation tells which point is being edited, so it has to be set before a chooser or
 * picker opens. Notifications from later steps close whatever is presented, and a trip alert also
 * clears the screen.
 */
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "carpool/RouteLine.h"
#include "maps/core/GoogleMapsUitils.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Builds a field that only displays an address. Taps are caught by the screen's event filter,
// installed in viewDidLoad.
QLineEdit* locationField(const QString& placeholderKey, const QString& icon)
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(L(placeholderKey));
    // A chooser fills it: it never takes the keyboard.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setMinimumHeight(46);
    field->setFont(AppFont::font(AppFont::Weight::regular, 14));
    field->setStyleSheet(
        QStringLiteral("QLineEdit { background: #F8FAFC; border: 1px solid #E2E8F0;"
                       " border-radius: 10px; padding: 0 10px; color: %1; }")
            .arg(AppColors::navy().name()));
    const QIcon image = ImageAssets::icon(icon);
    if (!image.isNull())
        field->addAction(image, QLineEdit::LeadingPosition);
    return field;
}

} // namespace

// The request exists from construction on and is replaced but never emptied later, which is why
// the other methods use requestModel without a null check.
requestCarpoolingOrPrebookingTripVC::requestCarpoolingOrPrebookingTripVC(
    const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
    , requestModel(std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip))
{
}

requestCarpoolingOrPrebookingTripVC::~requestCarpoolingOrPrebookingTripVC()
{
    // The observers registered in viewDidLoad capture this, so they must not outlive the screen.
    NotificationCenter::shared().removeObserver(this);
}

void requestCarpoolingOrPrebookingTripVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();

    mapView = new MapView;
    mapView->delegate = this;
    mapView->settings.allowScrollGesturesDuringRotateOrZoom = false;
    mapView->settings.myLocationButton = false;
    mapView->settings.compassButton = false;

    auto* card = new QWidget;
    // The name ties the card to its #routeCard style rule, which keeps the white background and
    // rounded corners off the fields inside it.
    card->setObjectName(QStringLiteral("routeCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#routeCard { background: white; border-radius: 14px; }"));
    auto* fields = new QVBoxLayout(card);
    fields->setContentsMargins(12, 12, 12, 12);
    fields->setSpacing(8);
    sourceLocationTextField
        = locationField(QStringLiteral("pickup_point"), QStringLiteral("source_location"));
    destinationLocationTextField
        = locationField(QStringLiteral("pickoff_point"), QStringLiteral("destination_location"));
    currentLocationButton = new QPushButton;
    currentLocationButton->setAccessibleName(L(QStringLiteral("current_location")));
    currentLocationButton->setIcon(ImageAssets::icon(QStringLiteral("source")));
    currentLocationButton->setIconSize(QSize(22, 22));
    currentLocationButton->setFixedSize(46, 46);
    currentLocationButton->setCursor(Qt::PointingHandCursor);
    currentLocationButton->setAccessibleName(L(QStringLiteral("current_location")));
    currentLocationButton->setToolTip(L(QStringLiteral("current_location")));
    currentLocationButton->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: 1px solid #E2E8F0; "
                       "border-radius: 10px; }"));
    connect(currentLocationButton, &QPushButton::clicked, this, [this] { getCurrentLocation(); });
    auto* pickupRow = new QHBoxLayout;
    pickupRow->setSpacing(8);
    pickupRow->addWidget(sourceLocationTextField, 1);
    pickupRow->addWidget(currentLocationButton);
    fields->addLayout(pickupRow);
    fields->addWidget(destinationLocationTextField);
    // The read-only fields have no click signal of their own, so this filter is what carries a tap
    // to fieldTapped.
    for (QLineEdit* field : { sourceLocationTextField.data(), destinationLocationTextField.data() })
        field->installEventFilter(this);

    nextButton = new CustomButton(L(QStringLiteral("next_button")));
    nextButton->setMinimumHeight(50);
    nextButton->setTitleColor(AppColors::white());
    nextButton->setButtonBackground(AppColors::slate());
    // Starts disabled, as no point is chosen yet; showEditedPoint enables it once both are there.
    nextButton->setEnabled(false);
    connect(nextButton, &QPushButton::clicked, this, [this] { reserve(); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The middle row takes all spare height, which keeps the card at the top and the button at the
    // bottom.
    grid->setRowStretch(1, 1);
    // The map spans all three rows and is added first, so the card and the button, added later to
    // the same cells, lie above it.
    grid->addWidget(mapView, 0, 0, 3, 1);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(16, 12, 16, 0);
    top->addWidget(card);
    grid->addLayout(top, 0, 0, Qt::AlignTop);
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(16, 0, 16, 24);
    bottom->addWidget(nextButton);
    grid->addLayout(bottom, 2, 0, Qt::AlignBottom);

    // The title that stays is this one, whatever key the screen was opened with.
    setTitle(L(QStringLiteral("Request Ride")));

    NotificationCenter& centre = NotificationCenter::shared();
    // A finished trip alert resets the screen before closing what it presents. The two
    // notifications below only close it, so the points and the route stay.
    centre.addObserver(this, AppNotificationNames::tripAlertDone, [this](const Notification&) {
        tripAlertCreated();
        prebookingTripCreated();
    });
    for (const QString& name :
        { AppNotificationNames::prebookCreatedDone, AppNotificationNames::findCarpoolingTrip })
        centre.addObserver(this, name, [this](const Notification&) { prebookingTripCreated(); });
}

void requestCarpoolingOrPrebookingTripVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    // Recolours the shared navigation bar for this screen only; viewWillDisappear undoes it. White
    // is used if the named colour is missing.
    setNavigationBarColor(
        AppColors::asset(QStringLiteral("background Color")).value_or(AppColors::white()));
}

void requestCarpoolingOrPrebookingTripVC::viewDidAppear(bool animated)
{
    ViewControllerWithTitle::viewDidAppear(animated);
    // Opens the pickup chooser unasked on the first appearance. The flag stops it from opening
    // again each time the passenger returns without a pickup, for example after closing the
    // chooser. isSourceLocation is still true at this point, which matches the pickup type.
    if (!userLocation && !isOpenedBefore) {
        isOpenedBefore = true;
        openChooser(LocationType::pickup);
    }
}

void requestCarpoolingOrPrebookingTripVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    resetNavigationBarAppearance();
}

// Acts on the release and swallows it, while other events, the press included, go on to the field.
// The cast lets releases on other kinds of widgets through.
bool requestCarpoolingOrPrebookingTripVC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            fieldTapped(field);
            return true;
        }
    }
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void requestCarpoolingOrPrebookingTripVC::fieldTapped(QLineEdit* field)
{
    if (field == sourceLocationTextField) {
        // Set before the chooser opens, because showEditedPoint and openPickerAt later read it to
        // know which end is being edited.
        isSourceLocation = true;
        openChooser(LocationType::pickup);
    } else if (field == destinationLocationTextField) {
        isSourceLocation = false;
        openChooser(LocationType::dropOff);
    }
}

void requestCarpoolingOrPrebookingTripVC::openChooser(LocationType type)
{
    Coordinator::showChooseLocationPopup(type, this);
}

void requestCarpoolingOrPrebookingTripVC::getCurrentLocation()
{
    // The button belongs to the pickup, so the flag is set even if the destination was edited
    // last. No start point is passed to the picker.
    isSourceLocation = true;
    Helper::openMapLocationPicker(std::nullopt, LocationType::pickup, true, navigationController());
}

// Takes in a chosen point from a chooser or picker. The type selects the stored location and the
// text field, while showEditedPoint selects the marker by isSourceLocation, so the two must agree
// when this runs.
void requestCarpoolingOrPrebookingTripVC::didChooseLocation(
    const Location& location, LocationType type, const QString& address)
{
    if (presentedViewController())
        dismiss(true);
    const bool dropOff = type == LocationType::dropOff;
    if (dropOff)
        destinationLocation = location;
    else
        userLocation = location;
    // The location has to be stored before this call, which reads it back from the member and
    // decides from both points whether to request a route.
    showEditedPoint();
    (dropOff ? destinationLocationTextField : sourceLocationTextField)->setText(address);
    requestModel->setLocation(location.coordinate, dropOff, address);
}

void requestCarpoolingOrPrebookingTripVC::didTapChooseFromMap(LocationType type)
{
    QPointer<requestCarpoolingOrPrebookingTripVC> self(this);
    // The picker opens only once the popup has closed. The guarded pointer covers the screen being
    // destroyed while the dismissal is still running.
    dismiss(true, [self, type] {
        if (self)
            Helper::openMapLocationPicker(std::nullopt, type, true, self->navigationController());
    });
}

// A place found by search is not accepted directly: the map picker opens at its coordinate, and
// the passenger confirms or moves the point there.
void requestCarpoolingOrPrebookingTripVC::openPickerAt(const PlaceDetails& place)
{
    QPointer<requestCarpoolingOrPrebookingTripVC> self(this);
    // Copied out now because place is only a reference and may be gone when the dismissal
    // finishes.
    const Location point(place.coordinate);
    dismiss(true, [self, point] {
        if (self)
            Helper::openMapLocationPicker(point,
                self->isSourceLocation ? LocationType::pickup : LocationType::dropOff, false,
                self->navigationController());
    });
}

void requestCarpoolingOrPrebookingTripVC::didFetchPlace(const PlaceDetails& place)
{
    openPickerAt(place);
}

void requestCarpoolingOrPrebookingTripVC::didAutocompleteWith(
    PlaceAutocompleteViewController*, const PlaceDetails& place)
{
    openPickerAt(place);
}

void requestCarpoolingOrPrebookingTripVC::didFailAutocompleteWithError(
    PlaceAutocompleteViewController*, const QString&)
{
}

void requestCarpoolingOrPrebookingTripVC::wasCancelled(PlaceAutocompleteViewController*)
{
    dismiss(true);
}

void requestCarpoolingOrPrebookingTripVC::didRequestAutocompletePredictions(
    PlaceAutocompleteViewController*)
{
    networkActivity = true;
}

void requestCarpoolingOrPrebookingTripVC::didUpdateAutocompletePredictions(
    PlaceAutocompleteViewController*)
{
    networkActivity = false;
}

// Redraws the marker of the edited point, then takes one of two paths: with both points set it
// requests the route, with one it only moves the camera there.
void requestCarpoolingOrPrebookingTripVC::showEditedPoint()
{
    const std::optional<Location>& point = isSourceLocation ? userLocation : destinationLocation;
    if (!point || !mapView)
        return;
    // A reference to the member, so the assignment below updates sourceMarker or destinationMarker
    // itself.
    QPointer<Marker>& marker = isSourceLocation ? sourceMarker : destinationMarker;
    if (marker) {
        // Taken off the map at once, since deleteLater waits for the event loop and the old marker
        // would otherwise show beside the new one until then.
        marker->setMap(nullptr);
        marker->deleteLater();
    }
    marker = new Marker(point->coordinate, this);
    marker->icon = ImageAssets::image(
        isSourceLocation ? QStringLiteral("source") : QStringLiteral("destination_marker"));
    marker->setMap(mapView);

    if (userLocation && destinationLocation) {
        setNextEnabled(true);
        // Shown before the request starts; routeFound and routeFailed each dismiss it.
        showLoader();
        requestRoute();
        return;
    }
    setNextEnabled(false);
    const QGeoCoordinate target = point->coordinate;
    QPointer<requestCarpoolingOrPrebookingTripVC> self(this);
    // Queued so that the camera moves after the current call has finished. The target is copied
    // because the stored point may change or be reset before then.
    QMetaObject::invokeMethod(
        this,
        [self, target] {
            if (self && self->mapView)
                self->mapView->animateCamera(MapCamera(target, self->zoomLevel));
        },
        Qt::QueuedConnection);
}

// Keeps the colour in step with the enabled state. The button is null until viewDidLoad has run.
void requestCarpoolingOrPrebookingTripVC::setNextEnabled(bool enabled)
{
    if (!nextButton)
        return;
    nextButton->setEnabled(enabled);
    nextButton->setButtonBackground(enabled ? AppColors::main() : AppColors::slate());
}

// Both callbacks hold a guarded pointer, so an answer that arrives after the screen is gone is
// dropped.
void requestCarpoolingOrPrebookingTripVC::requestRoute()
{
    QPointer<requestCarpoolingOrPrebookingTripVC> self(this);
    GoogleMapsUitils::getRouteIfFarEnough(
        userLocation, destinationLocation,
        [self](const Legs& leg, const std::optional<QString>& encodedPath) {
            if (self)
                self->routeFound(leg, encodedPath);
        },
        [self](const std::optional<QString>& message) {
            if (self)
                self->routeFailed(message);
        },
        this);
}

// Draws the route, stores its figures in the request and sets two timers from the same moment: the
// camera fits both points after 500 ms and the date step opens after 2000 ms, which leaves the
// passenger about 1.5 seconds to see the route.
void requestCarpoolingOrPrebookingTripVC::routeFound(
    const Legs& leg, const std::optional<QString>& encodedPath)
{
    dismissLoader();
    if (encodedPath && mapView) {
        RouteLine::remove(oldPolyLine);
        oldPolyLine = RouteLine::draw(mapView, *encodedPath, this);
    }
    Clock::shared().schedule(fitBoundsDelayMs, this, [this] {
        // Checked again when the timer fires, because a trip alert may have cleared the points in
        // the meantime.
        if (mapView && userLocation && destinationLocation)
            mapView->animateCamera(userLocation->coordinate, destinationLocation->coordinate, 64);
    });
    // A copy of its own, as leg is only lent for the callback.
    googleLegs = std::make_shared<const Legs>(leg);
    const double metres = leg.distance ? leg.distance->value.value_or(0) : 0;
    // Whole kilometres, rounded to the nearest: 12,400 m gives 12, 12,500 m gives 13 and 400 m
    // gives 0. An absent distance also gives 0.
    requestModel->distance = std::round(metres / 1000.0);
    requestModel->duration = leg.duration ? leg.duration->value.value_or(0) : 0;
    Clock::shared().schedule(nextStepDelayMs, this, [this] { goToDateStep(); });
}

// Leaves both points in place, so choosing either one again starts a new route request.
void requestCarpoolingOrPrebookingTripVC::routeFailed(const std::optional<QString>& message)
{
    dismissLoader();
    setNextEnabled(false);
    const QString minimum = L(QStringLiteral("min_distance_error"));
    // The too-short case is recognised by its translated text, so the route code must report it
    // with the same key and language. Any other failure is shown as a note, with no_route_found
    // standing in for an absent or empty message.
    if (message && *message == minimum) {
        Helper::showMessageOnMain(L(QStringLiteral("Error")), *message, ToastTheme::error);
        return;
    }
    Helper::showMessageOnMain(L(QStringLiteral("Note")),
        message && !message->isEmpty() ? *message : L(QStringLiteral("no_route_found")),
        ToastTheme::info);
}

void requestCarpoolingOrPrebookingTripVC::reserve()
{
    goToDateStep();
}

void requestCarpoolingOrPrebookingTripVC::goToDateStep()
{
    // The points can be missing when the delayed run arrives, since tripAlertCreated may have
    // reset them during the wait.
    if (!userLocation || !destinationLocation)
        return;
    // The step is shown once: the delayed run and a tap on next meet here.
    if (presentedViewController())
        return;
    // Without loaded metadata the minimum stays 0 and any real distance passes.
    double minimum = 0;
    if (const std::optional<MetaDataModel>& meta = AppConstants::shared().appMetaData)
        minimum = meta->minDistanceBetweenTwoPoints.value_or(0);
    // Written as a negated >= so that a distance that is not a number is turned away too. With a
    // minimum of 500, a distance of 420 shows the message and 500 goes on.
    if (!(userLocation->distance(*destinationLocation) >= minimum)) {
        QMetaObject::invokeMethod(
            this,
            [] { showToast(ToastTheme::info, QString(), L(QStringLiteral("min_distance_error"))); },
            Qt::QueuedConnection);
        return;
    }
    // The shared request already holds both points and the route figures; the date step goes on
    // with the same object.
    Coordinator::showPrebookingTripDateTime(requestModel, this);
}

void requestCarpoolingOrPrebookingTripVC::tripAlertCreated()
{
    userLocation.reset();
    destinationLocation.reset();
    googleLegs.reset();
    // A fresh object rather than a cleared one, so a step that still holds the old request keeps
    // its data.
    requestModel = std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip);
    if (sourceLocationTextField)
        sourceLocationTextField->clear();
    if (destinationLocationTextField)
        destinationLocationTextField->clear();
    if (mapView)
        mapView->clear();
    for (QObject* drawn : { static_cast<QObject*>(sourceMarker.data()),
             static_cast<QObject*>(destinationMarker.data()), oldPolyLine.data() })
        if (drawn)
            drawn->deleteLater();
    // deleteLater has not destroyed the objects yet, so the guarded pointers would still be set.
    // Clearing them keeps showEditedPoint from handling a marker that is about to go.
    sourceMarker.clear();
    destinationMarker.clear();
    oldPolyLine.clear();
}

void requestCarpoolingOrPrebookingTripVC::prebookingTripCreated()
{
    // Notifications can arrive while nothing is presented, hence the check. Closing after a trip
    // alert does not bring the pickup chooser back once isOpenedBefore is set.
    if (presentedViewController())
        dismiss(true);
}
