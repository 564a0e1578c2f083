/*
 * Lets the user choose a pickup or dropoff point by moving a map under a fixed mark. placeMark is
 * the point now wanted; it comes from the caller, the shared location helper, a device fix or the
 * map's centre at rest. Each new point is geocoded, and its answer ends the waiting state and sets
 * the caption together with labelPoint. Done passes that pair to the delegate and closes the
 * screen, so the caption and the point delivered belong together.
 */
#include "maps/AddTripMapViewController.h"

#include "maps/MapCenterMark.h"
#include "maps/core/LocationManagerHelper.h"
#include "maps/core/ReverseGeocoding.h"
#include "platform/Dispatch.h"
#include "platform/LocationBackend.h"
#include "platform/LocationManager.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewTag.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TavroButton.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
// Riyadh, where the map waits until it has a point.
QGeoCoordinate startTarget()
{
    return { 24.7136, 46.6753 };
}

// An empty first point matches nothing. Only coordinates are compared, so other data held by a
// location does not matter.
bool samePoint(const std::optional<Location>& a, const Location& b)
{
    return a && a->coordinate == b.coordinate;
}
} // namespace

AddTripMapViewController::AddTripMapViewController(const QColor& statusColor, QWidget* parent)
    : BaseVC(statusColor, parent)
    , ownManager(new LocationManager(this))
{
}

double AddTripMapViewController::doneButtonAlpha() const
{
    // The effect is created in viewDidLoad; until then the button counts as fully opaque.
    return doneOpacity ? doneOpacity->opacity() : 1.0;
}

void AddTripMapViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    QWidget* root = view();

    map = new MapView(root);
    map->settings.allowScrollGesturesDuringRotateOrZoom = false;
    map->setMinZoom(10, 20);
    // Where the map starts is no point of the user's: no rest is reported for it.
    map->moveCamera(MapCamera(placeMark ? placeMark->coordinate : startTarget(), 12));
    map->delegate = this;
    map->setMyLocationEnabled(isDetectingCurrentLocation);
    forceLeftToRight(map);

    centerMark = new MapCenterMark(root);

    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("addressCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#addressCard { background: white; border-top-left-radius: "
                                       "18px; border-top-right-radius: 18px; }"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 18, 20, 28);
    layout->setSpacing(14);
    address = new QLabel(card);
    address->setWordWrap(true);
    address->setMinimumHeight(44);
    address->setAlignment(Qt::AlignCenter);
    address->setFont(AppFont::font(AppFont::Weight::medium, 15));
    spinner = new ActivityIndicatorView(QColor(QStringLiteral("#3DA0D8")), card);
    spinner->setFixedSize(44, 44);
    layout->addWidget(address);
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    done = new TavroButton(card);
    done->setMinimumHeight(50);
    done->setBackgroundColor(AppColors::main());
    done->setTitleColor(Qt::white);
    done->setFont(AppFont::font(AppFont::Weight::bold, 16));
    doneOpacity = new QGraphicsOpacityEffect(done);
    done->setGraphicsEffect(doneOpacity);
    layout->addWidget(done);
    connect(done, &QPushButton::clicked, this, &AddTripMapViewController::doneTapped);

    // The same text serves as the screen's title and the button's label, both chosen by the kind
    // of point.
    const QString title = L(locationType == LocationType::pickup ? QStringLiteral("Confirm Pickup")
                                                                 : QStringLiteral("Add dropoff"));
    setTitle(title);
    done->setText(title);

    // A point given by the caller wins. Otherwise a location the shared helper already has saves
    // waiting for a device fix; if it has none, placeMark stays empty and viewWillAppear goes on
    // to check the location services.
    if (!placeMark) {
        const LocationManagerHelper::Result current
            = LocationManagerHelper::shared().currentLocation();
        if (const auto* fix = std::get_if<Location>(&current))
            placeMark = *fix;
    }
}

void AddTripMapViewController::resizeEvent(QResizeEvent* event)
{
    BaseVC::resizeEvent(event);
    viewDidLayoutSubviews();
}

void AddTripMapViewController::viewDidLayoutSubviews()
{
    if (!map)
        return;
    QWidget* root = view();
    // The map fills the whole view and the card lies over its lower part: with a root 800 high and
    // a card of 170, the card starts at 630.
    map->setGeometry(root->rect());
    if (QWidget* card = done->parentWidget()) {
        const int h = card->sizeHint().height();
        card->setGeometry(0, root->height() - h, root->width(), h);
    }
    layoutCenterMark();
}

void AddTripMapViewController::layoutCenterMark()
{
    // The centre is measured inside the map and converted to the root view, where the mark lives.
    // The guard covers calls made before both widgets exist.
    if (centerMark && map)
        centerMark->placeTipAt(map->mapTo(view(), map->viewCenter().toPoint()));
}

void AddTripMapViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // The screen starts out waiting each time it appears, since the caption for its point has yet
    // to be fetched.
    setWaiting(true);
    if (placeMark) {
        showPoint(*placeMark);
        return;
    }
    checkLocationServices();
}

void AddTripMapViewController::checkLocationServices()
{
    // The device state is read on the next turn of the main loop, where the location
    // backend lives.
    Dispatch::main(
        [this] {
            // The alerts go on the navigation controller when there is one, because this screen
            // itself is about to be popped and should not carry them.
            ViewController* host = navigationController()
                ? static_cast<ViewController*>(navigationController())
                : this;
            if (!LocationManager::locationServicesEnabled()) {
                presentAlert(host, QStringLiteral("Warning"),
                    QStringLiteral("Location is Turned off"),
                    { AlertAction(L(QStringLiteral("ok"))) });
                // With location turned off the screen closes at once, without waiting for the
                // alert to be answered; the denied case below closes only after OK.
                if (NavigationController* nav = navigationController())
                    nav->popViewController(true);
                return;
            }
            const int status = ownManager->authorizationStatus();
            if (status == LocationBackend::restricted || status == LocationBackend::denied) {
                QPointer<AddTripMapViewController> self(this);
                presentAlert(host, L(QStringLiteral("Warning")),
                    L(QStringLiteral("Google Maps needs your permission to detect location")),
                    { AlertAction(L(QStringLiteral("OK")), AlertAction::Style::Default, [self] {
                        if (self && self->navigationController())
                            self->navigationController()->popViewController(true);
                    }) });
                return;
            }
            // An undecided permission passes this check, because the request further down is what
            // asks the user. Another status that is not authorized ends here.
            if (status != LocationBackend::notDetermined && !LocationBackend::isAuthorized(status))
                return;
            // A fix is requested only when detection is on and no point has turned up since. The
            // delegate is set before the updates start so that the first fix finds its receiver.
            if (isDetectingCurrentLocation && !placeMark) {
                ownManager->desiredAccuracy = LocationManager::accuracyBest;
                ownManager->setDelegate(this);
                ownManager->requestWhenInUseAuthorization();
                ownManager->distanceFilter = 50;
                ownManager->startUpdatingLocation();
            } else if (placeMark) {
                showPoint(*placeMark);
            }
        },
        this);
}

// While waiting, the spinner takes the caption's place and Done is disabled and half transparent.
// Before viewDidLoad there are no widgets, so only the flag is stored.
void AddTripMapViewController::setWaiting(bool on)
{
    waiting = on;
    if (!address)
        return;
    address->setVisible(!on);
    done->setEnabled(!on);
    doneOpacity->setOpacity(on ? 0.5 : 1.0);
    if (on) {
        spinner->show();
        spinner->startAnimating();
    } else {
        spinner->stopAnimating();
        spinner->hide();
    }
}

// Makes a point current: the address lookup starts at once, while the camera follows after a short
// delay.
void AddTripMapViewController::showPoint(const Location& point)
{
    placeMark = point;
    requestAddress(point);
    done->show();
    const QGeoCoordinate target = point.coordinate;
    // A second point arriving within the delay replaces the first move, so the camera goes only to
    // the newest.
    cameraTimer.cancel();
    cameraTimer = Clock::shared().schedule(cameraDelayMs, this, [this, target] {
        // The current camera is read when the timer fires and only its target and zoom are
        // changed; its other settings stay as they are.
        MapCamera camera = map->camera();
        camera.target = target;
        camera.zoom = pointZoom;
        map->animateCamera(camera);
    });
}

// Can be called again while an earlier lookup is running: the answers are told apart by their
// point, so their order of arrival does not matter.
void AddTripMapViewController::requestAddress(const Location& point)
{
    QPointer<AddTripMapViewController> self(this);
    reverseGeocodeWithMapBox(point.coordinate.latitude(), point.coordinate.longitude(),
        std::function<void(const std::optional<QString>&)>(
            [self, point](const std::optional<QString>& caption) {
                // Only the answer for the point now under the mark counts: an older
                // one never labels a newer point.
                if (!self || !samePoint(self->placeMark, point))
                    return;
                self->setWaiting(false);
                // A missing caption also ends the waiting, but leaves the text empty, and
                // doneTapped then refuses to act.
                self->address->setText(caption.value_or(QString()));
                self->labelPoint = point;
            }),
        this);
}

// The point is read when the timer fires, so the lookup is for the latest placeMark.
void AddTripMapViewController::fetchLocationAddress()
{
    if (placeMark)
        requestAddress(*placeMark);
}

void AddTripMapViewController::doneTapped()
{
    // labelPoint is used instead of placeMark, which may already be a newer point whose caption
    // has not arrived.
    if (!labelPoint || address->text().isEmpty())
        return;
    // The delegate is told before the screen is popped, while this object and its caption are
    // certain to exist.
    if (auto* receiver = dynamic_cast<ChooseLocationFromMapDelegate*>(delegate.data()))
        receiver->didChooseLocation(*labelPoint, locationType, address->text());
    if (NavigationController* nav = navigationController())
        nav->popViewController(false);
}

// Movement ends the waiting state and drops the planned lookup; the next rest sets both up again.
void AddTripMapViewController::mapMoving()
{
    setWaiting(false);
    addressTimer.cancel();
}

// Moves by gesture and by code are treated alike here, so the work is left to mapViewDidChange.
void AddTripMapViewController::mapViewWillMove(MapView*, bool) { }

void AddTripMapViewController::mapViewDidChange(MapView*, const MapCamera&)
{
    mapMoving();
}

void AddTripMapViewController::mapViewDidBeginDraggingMarker(MapView*, Marker*)
{
    mapMoving();
}

void AddTripMapViewController::mapViewIdleAt(MapView*, const MapCamera&)
{
    // Replacing placeMark at once also makes answers still under way for the previous point fail
    // the samePoint check.
    placeMark = Location(map->coordinateForPoint(map->viewCenter()));
    addressTimer.cancel();
    // Only a rest that lasts the whole delay leads to a lookup, which spares requests while the
    // user is still adjusting the map.
    addressTimer
        = Clock::shared().schedule(addressDelayMs, this, [this] { fetchLocationAddress(); });
    setWaiting(true);
}

void AddTripMapViewController::locationManagerDidUpdateLocations(
    LocationManager* manager, const QList<Location>& locations)
{
    // Updates from another manager, or without a location, are ignored; last() must not be called
    // on an empty list.
    if (manager != ownManager || locations.isEmpty())
        return;
    showPoint(locations.last());
    // One fix settles the point. Further ones would move the map away from where the user puts it.
    ownManager->stopUpdatingLocation();
}
