/*
 * Lets the user pick a point by moving a map under a fixed mark, name it and save it. When the map
 * rests, its centre becomes latestLocation and a timer starts; the timer's geocoding answer fills
 * the details field and enables the send button. A tap on that button copies the form into the
 * presenter's address, validates it and hands the request body to the presenter, which reports
 * back through addressSaved or showApiError. latestLocation links these steps: it is the point
 * that is geocoded, compared with late answers and finally saved.
 */
#include "maps/AddAddressVC.h"

#include "app/Helper.h"
#include "maps/AddAddressVCDelegate.h"
#include "maps/LocationDelegate.h"
#include "maps/MapCenterMark.h"
#include "maps/core/AddAddressPresenter.h"
#include "maps/core/UserAddressRequestModel.h"
#include "platform/Dispatch.h"
#include "platform/Geocoder.h"
#include "platform/LocationBackend.h"
#include "platform/LocationManager.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/Window.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TavroButton.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
// An address without an id is one not yet stored, so it gets the add title even when its fields
// are prefilled.
QString titleKey(const std::optional<AddressModel>& address)
{
    return address && address->id ? QStringLiteral("edit_address_screen_title")
                                  : QStringLiteral("add_address_screen_title");
}

// Text of spaces only, such as "   ", counts as blank, just like a missing value.
bool isBlank(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty();
}

// Riyadh, where the map waits for a point.
QGeoCoordinate startTarget()
{
    return { 24.7136, 46.6753 };
}
} // namespace

// The title comes from the constructor's parameter, since the base class is built before the
// address member exists. The presenter starts without a delegate and gets this screen in
// viewDidLoad, once there is a form to act on.
AddAddressVC::AddAddressVC(const std::optional<AddressModel>& address)
    : ViewControllerWithTitle(titleKey(address), AppColors::main())
    , address(address)
    , manager(new LocationManager(this))
    , locationDelegate(new LocationDelegate(this))
    , geocoder(new Geocoder(this))
    , addressPresenter(new AddAddressPresenter(nullptr, address, this))
{
    manager->requestWhenInUseAuthorization();
    manager->desiredAccuracy = LocationManager::accuracyBest;
    manager->startUpdatingLocation();
}

double AddAddressVC::sendButtonAlpha() const
{
    // The effect is created in viewDidLoad; until then the button counts as fully opaque.
    return sendOpacity ? sendOpacity->opacity() : 1.0;
}

void AddAddressVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    QWidget* root = view();
    map = new MapView(root);
    forceLeftToRight(map);
    // The camera is placed before setupMap attaches the delegate, so the waiting position is not
    // treated as a point the user chose.
    map->moveCamera(MapCamera(startTarget(), 12));
    centerMark = new MapCenterMark(root);

    auto* form = new QWidget(root);
    form->setObjectName(QStringLiteral("addressForm"));
    form->setAttribute(Qt::WA_StyledBackground);
    form->setStyleSheet(
        QStringLiteral("#addressForm { background: white; border-top-left-radius: 18px; "
                       "border-top-right-radius: 18px; }"
                       "QLineEdit { background: #F1F2F4; border: none; border-radius: 10px; "
                       "padding: 0 12px; min-height: 44px; }"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(20, 18, 20, 24);
    layout->setSpacing(8);
    nameTitle = new QLabel(form);
    nameField = new QLineEdit(form);
    locationTitle = new QLabel(form);
    detailsField = new QLineEdit(form);
    for (QLabel* label : { nameTitle, locationTitle })
        label->setFont(AppFont::font(AppFont::Weight::semiBold, 14));
    send = new TavroButton(form);
    send->setMinimumHeight(50);
    send->setBackgroundColor(AppColors::main());
    send->setTitleColor(Qt::white);
    send->setFont(AppFont::font(AppFont::Weight::bold, 16));
    // The effect fades the whole button, background and title together, and setSendReady changes
    // its opacity later.
    sendOpacity = new QGraphicsOpacityEffect(send);
    send->setGraphicsEffect(sendOpacity);
    layout->addWidget(nameTitle);
    layout->addWidget(nameField);
    layout->addWidget(locationTitle);
    layout->addWidget(detailsField);
    layout->addSpacing(8);
    layout->addWidget(send);
    connect(send, &QPushButton::clicked, this, &AddAddressVC::addAddress);

    // From here the order matters: setupMap, reached through this call, needs the map, and
    // fillForm needs the text fields and the callback that receives a location fix.
    setupLocationCallbacks();
    addressPresenter->delegate = ScreenRef<AddAddressPresenterDelegate>(this);
    setupUI();
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, AppColors::main());
    root->setPalette(palette);
    root->setAutoFillBackground(true);
    fillForm();
}

void AddAddressVC::setupLocationCallbacks()
{
    manager->setDelegate(locationDelegate);
    // Ends the updates begun in the constructor, so that a fix does not pull the map away from an
    // address that has its own coordinate. fillForm starts them again when there is none.
    manager->stopUpdatingLocation();
    QPointer<AddAddressVC> self(this);
    locationDelegate->locationCallback = [self](const Location& location) {
        if (self)
            self->onLocationUpdate(location);
    };
    Window* window = Window::windows().isEmpty() ? nullptr : Window::windows().first();
    // Both warnings are shown on the first window's root controller. Without a window or a root
    // neither callback is set, and location problems raise no alert from here.
    QPointer<ViewController> root = window ? window->rootViewController() : nullptr;
    if (root) {
        QPointer<LocationDelegate> alerts(locationDelegate);
        locationDelegate->locationError = [alerts, root](const QString&) {
            if (alerts && root)
                alerts->showLocationTurnedOffAlert(root);
        };
        locationDelegate->authorizationChangeCallBack = [alerts, root](int status) {
            // Besides restricted and denied, a status value above authorizedWhenInUse also brings
            // up the alert.
            if (alerts && root
                && (status == LocationBackend::restricted || status == LocationBackend::denied
                    || status > LocationBackend::authorizedWhenInUse))
                alerts->showLocationServiceRequiredAlert(root);
        };
    }
    // The map works with or without a window to warn on.
    setupMap();
}

void AddAddressVC::setupMap()
{
    map->delegate = this;
    map->settings.zoomGestures = true;
    map->settings.myLocationButton = true;
    map->setMyLocationEnabled(true);
}

void AddAddressVC::setupUI()
{
    nameTitle->setText(L(QStringLiteral("place_name")));
    locationTitle->setText(L(QStringLiteral("Location_title")));
    nameField->setPlaceholderText(L(QStringLiteral("Please_enter_the_place_name")));
    detailsField->setPlaceholderText(L(QStringLiteral("Please_enter_address_details")));
    send->setText(L(address && address->id ? QStringLiteral("edit_address_button")
                                           : QStringLiteral("add_button")));
}

void AddAddressVC::fillForm()
{
    // The presenter's copy is the one edited from here on; the address member is const and keeps
    // what the screen was opened with.
    const AddressModel& current = addressPresenter->address;
    nameField->setText(current.title.value_or(QString()));
    detailsField->setText(current.address.value_or(QString()));
    // Both halves of the coordinate are needed. With only one of them the device's position is
    // used, as for a new address.
    if (current.latitude && current.longitude)
        moveCamera(QGeoCoordinate(*current.latitude, *current.longitude));
    else
        manager->startUpdatingLocation();
}

void AddAddressVC::moveCamera(const QGeoCoordinate& point)
{
    QPointer<AddAddressVC> self(this);
    // The move is handed to the main queue, and the screen may be gone when it runs, hence the
    // weak pointer.
    Dispatch::main(
        [self, point] {
            if (self)
                self->map->animateCamera(MapCamera(point, pointZoom));
        },
        this);
}

// One fix is enough: the map is centred on it and updates stop, so later fixes do not drag the map
// away while the user is choosing a point.
void AddAddressVC::onLocationUpdate(const Location& location)
{
    latestLocation = location;
    map->moveCamera(MapCamera(location.coordinate, pointZoom));
    map->animateCamera(MapCamera(location.coordinate, pointZoom));
    manager->stopUpdatingLocation();
}

void AddAddressVC::resizeEvent(QResizeEvent* event)
{
    ViewControllerWithTitle::resizeEvent(event);
    layoutMap();
}

void AddAddressVC::layoutMap()
{
    // A resize can arrive before viewDidLoad has built the widgets.
    if (!map)
        return;
    QWidget* root = view();
    QWidget* form = send->parentWidget();
    const int h = form->sizeHint().height();
    form->setGeometry(0, root->height() - h, root->width(), h);
    // The map reaches 18 pixels below the form's top edge, as much as the form's corner radius, so
    // that map and not background shows behind the rounded corners. With a root 800 high and a
    // form of 300, the form starts at 500 and the map is 518 high.
    map->setGeometry(0, 0, root->width(), root->height() - h + 18);
    // viewCenter is measured inside the map, so the map's own position is added to get a point in
    // the root view, where the mark lives.
    centerMark->placeTipAt(map->geometry().topLeft() + map->viewCenter());
}

void AddAddressVC::setSendReady(bool ready)
{
    send->setEnabled(ready);
    sendOpacity->setOpacity(ready ? 1.0 : 0.5);
}

// A moving camera makes the planned lookup pointless, since it would ask about a point already
// left. The next rest plans a new one.
void AddAddressVC::cameraDidMove()
{
    setSendReady(true);
    addressTimer.cancel();
}

void AddAddressVC::mapViewWillMove(MapView*, bool gesture)
{
    // Only a gesture sets the flag. Moves made by the code, such as the one to a saved address,
    // leave it alone, so saved details survive the geocoding that follows.
    if (gesture)
        movedByUser = true;
}

void AddAddressVC::mapViewDidChange(MapView*, const MapCamera&)
{
    cameraDidMove();
}

void AddAddressVC::mapViewDidBeginDraggingMarker(MapView*, Marker*)
{
    cameraDidMove();
}

void AddAddressVC::mapViewIdleAt(MapView*, const MapCamera&)
{
    // The map's own centre: the point under the centre mark, wherever the map sits.
    latestLocation = Location(map->coordinateForPoint(map->viewCenter()));
    // Each rest restarts the full delay: rests at 0 and 1500 ms lead to a single lookup at 3500
    // ms.
    addressTimer.cancel();
    addressTimer
        = Clock::shared().schedule(addressDelayMs, this, [this] { fetchLocationAddress(); });
    // The button stays disabled from the rest until the address for this point arrives or the
    // camera moves again.
    setSendReady(false);
}

bool AddAddressVC::mapViewDidTapMyLocationButton(MapView*)
{
    // The fix arrives in onLocationUpdate, which recentres the map and stops the updates again.
    manager->startUpdatingLocation();
    return true;
}

void AddAddressVC::fetchLocationAddress()
{
    if (!latestLocation)
        return;
    // The point is copied because latestLocation may change while the lookup runs; the copy is
    // what the answer is checked against.
    const Location point = *latestLocation;
    QPointer<AddAddressVC> self(this);
    QPointer<Geocoder> coder(geocoder);
    Dispatch::global([self, coder, point] {
        if (!coder)
            return;
        Helper::reverseGeocode(*coder, point, QStringLiteral("ar"),
            [self, point](const std::optional<QString>& text, const std::optional<Placemark>&) {
                // Only the answer for the point now chosen counts.
                if (!self || !text || !self->latestLocation
                    || self->latestLocation->coordinate != point.coordinate)
                    return;
                self->setSendReady(true);
                // The geocoded text is kept as the description even when the details field keeps
                // the user's own words.
                self->addressPresenter->address.description = *text;
                // Details already there stay until the user has moved the map himself.
                if (self->movedByUser || self->detailsField->text().isEmpty())
                    self->detailsField->setText(*text);
            });
    });
}

void AddAddressVC::addAddress()
{
    // Takes the keyboard focus away from the text fields.
    view()->setFocus();
    // Writing into the presenter's address, not a new one, keeps what the form does not show, such
    // as the id and the geocoded description.
    AddressModel& current = addressPresenter->address;
    current.title = nameField->text();
    current.address = detailsField->text();
    // Without a chosen point both coordinates become empty, and validation then reports the
    // missing point.
    current.latitude = latestLocation ? std::optional<double>(latestLocation->coordinate.latitude())
                                      : std::nullopt;
    current.longitude = latestLocation
        ? std::optional<double>(latestLocation->coordinate.longitude())
        : std::nullopt;
    QPointer<AddAddressPresenter> presenter(addressPresenter);
    // Both callbacks run before this call returns, so the failure one can use this directly. The
    // success one only hands the body on to the presenter for saving.
    validateAddressForm(
        current,
        [presenter](const Parameters& body) {
            if (presenter)
                presenter->saveOnBackgroundQueue(body);
        },
        [this](const QString& message) { showErrorWithMessage(message); });
}

// Exactly one callback runs, once. The first failed check ends the method, so with both texts
// blank the user is told about the name only.
void AddAddressVC::validateAddressForm(const AddressModel& address,
    const std::function<void(const Parameters&)>& success,
    const std::function<void(const QString&)>& failure)
{
    const UserAddressRequestModel body = UserAddressRequestModel::from(address);
    if (isBlank(body.title)) {
        failure(L(QStringLiteral("Please_enter_the_place_name")));
        return;
    }
    if (isBlank(body.address)) {
        failure(L(QStringLiteral("Please_enter_address_details")));
        return;
    }
    if (!body.latitude || !body.longitude) {
        failure(L(QStringLiteral("enter_field")) + QLatin1Char(' '));
        return;
    }
    success(body.toJson().toVariantMap());
}

void AddAddressVC::addressSaved()
{
    // A receiver that has been destroyed, or is of another type, makes the cast null, and nobody
    // is told.
    if (auto* receiver = dynamic_cast<AddAddressVCDelegate*>(delegate.data()))
        receiver->didSaveAddress();
}

void AddAddressVC::showApiError(const CustomAPIError& error)
{
    // A failed save says why and leaves the form as it is.
    showErrorWithMessage(error.message());
}
