/*
 * Runs the captain's home screen: it builds the map, the cards and the availability switch, then
 * hands the work to a DriverMainPresenter. Taps go from the widgets to the presenter, and results
 * come back through the delegate methods, which update the widgets. Positions are computed by hand
 * in viewDidLayoutSubviews, so a change that alters a card's height has to run it again. The last
 * known location is kept for the carpool screen.
 */
#include "rides/DriverHomeVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/NotificationRouting.h"
#include "app/SocketManager.h"
#include "auth/core/AppUser.h"
#include "carpool/CarpoolingView.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/Window.h"
#include "rides/VextaView.h"
#include "rides/core/DriverMainPresenter.h"
#include "rides/core/TripManager.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/HomeDrawnMark.h"
#include "ui/Localization.h"
#include "ui/SwitchView.h"
#include "ui/TapAction.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int margin = 16;
constexpr int cardGap = 12;
} // namespace

DriverHomeVC::DriverHomeVC(const QColor& statusColor)
    : BaseVCWithNavItems(statusColor)
{
    setTitle(L(QStringLiteral("home_tab")));
}

void DriverHomeVC::viewDidLoad()
{
    BaseVCWithNavItems::viewDidLoad();
    setTitle(L(QStringLiteral("home_tab")));
    installSwitch();
    SocketManager::shared().start();

    mapView = new MapView(view());
    // A starting view for the time until the first location fix arrives.
    mapView->moveCamera(MapCamera(QGeoCoordinate(24.7136, 46.6753), 12));
    mapView->settings.myLocationButton = true;
    mapView->setMyLocationEnabled(true);
    mapView->delegate = this;

    currentTripButton = new QPushButton(L(QStringLiteral("current_trip")), view());
    currentTripButton->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    currentTripButton->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border-radius: 10px; }")
            .arg(AppColors::main().name()));
    // Stays hidden until the presenter reports through setCurrentTripButtonHidden.
    currentTripButton->hide();
    connect(currentTripButton, &QPushButton::clicked, this, &DriverHomeVC::openTripDetails);

    carpollingView = new CarpoolingView(view());
    // The closures below hold the controller through a QPointer, which turns null when it is
    // destroyed, so a late tap does nothing.
    QPointer<DriverHomeVC> self(this);
    addTapAction(carpollingView, [self] {
        if (self)
            self->openCarpoolCreation();
    });

    vextaView = new VextaView(view());
    vextaView->onCancelTapped = [self] {
        if (self)
            self->confirmExitVexta();
    };
    vextaView->onUpdateTapped = [self] {
        // Tells the presenter whether the card holds a queue number at the moment of the tap.
        if (self && self->presenter)
            self->presenter->refreshQueue(self->vextaView->queueNumber().has_value());
    };
    vextaView->onRegisterTapped = [self] {
        if (self && self->presenter)
            self->presenter->registerInQueue();
    };
    vextaView->queueNumberLabel->clear();

    // Created after the switch, the map and the cards, so that its delegate calls find the widgets
    // they update.
    presenter = new DriverMainPresenter(this, this);

    // The first fix of the stream centres the map once.
    LocationManagerHelper& location = LocationManagerHelper::shared();
    // The lambda needs the connection's handle, yet connect returns it only after the lambda is
    // made. Both therefore share a heap slot that is filled by the assignment.
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = connect(&location, &LocationManagerHelper::locationUpdates, this,
        [this, first](const Location& fix) {
            // Disconnecting first means later fixes no longer move the camera through this
            // connection, and a map panned by hand stays where it is.
            disconnect(*first);
            centerMapOnUserLocation(fix);
        });
}

void DriverHomeVC::installSwitch()
{
    NavigationController* nav = navigationController();
    QSize bar = nav && nav->navigationBar() ? nav->navigationBar()->size() : QSize(0, 0);
    // A bar not laid out yet is the phone's width and height.
    if (bar.width() <= 0)
        bar.setWidth(Window::phoneWidth);
    // The width is a third of the bar in whole pixels: a bar 390 wide gives a switch 130 wide.
    switchView = new SwitchView;
    // Three quarters of the bar's item row (the bar widget also spans the status area).
    switchView->setFixedSize(bar.width() / 3, NavigationBar::barHeight * 3 / 4);
    QPointer<DriverHomeVC> self(this);
    switchView->onTap = [self](bool) {
        // Asks for the opposite of the state the switch holds. This class writes that state only
        // in showAvailability, when the presenter reports it.
        if (self && self->presenter)
            self->presenter->setAvailability(!self->switchView->isAvailable);
    };
    availableBarItem = new BarButtonItem(QString(), navigationItem());
    availableBarItem->setCustomView(switchView);
    navigationItem()->setLeftBarButtonItem(availableBarItem);
}

void DriverHomeVC::viewWillAppear(bool animated)
{
    BaseVCWithNavItems::viewWillAppear(animated);
    NavigationController* nav = navigationController();
    // The bar may have had no width when installSwitch ran, so the size is taken again from the
    // real one. A bar still without width leaves the earlier size in place.
    if (switchView && nav && nav->navigationBar() && nav->navigationBar()->width() > 0)
        switchView->setFixedSize(
            nav->navigationBar()->width() / 3, NavigationBar::barHeight * 3 / 4);
    setNavigationBarColor(
        AppColors::asset(QStringLiteral("background Color")).value_or(AppColors::white()));
    // Routes a launch push once; later appearances find it cleared.
    NotificationRouting::routeLaunchPush(navigationController());
}

void DriverHomeVC::viewWillDisappear(bool animated)
{
    BaseVCWithNavItems::viewWillDisappear(animated);
    // Undoes the bar colour set in viewWillAppear, so it does not carry over to the next screen.
    resetNavigationBarAppearance();
}

void DriverHomeVC::viewDidLayoutSubviews()
{
    BaseVCWithNavItems::viewDidLayoutSubviews();
    // A layout pass before viewDidLoad has made the map has nothing to place.
    if (!mapView)
        return;
    const QRect area = view()->rect();
    mapView->setGeometry(area);
    const int width = area.width() - 2 * margin;
    // The lower edge for the next item, as the stack grows upwards. In a view 800 high it starts
    // at 784: a queue card of 120 sits at 664 and leaves 652, a carpool card of 100 sits at 552
    // and leaves 540, and the trip button sits at 492.
    int bottom = area.height() - margin;
    // Cards with wrapping text are as tall as their text is at the width they get.
    const auto heightAt = [width](QWidget* card) {
        const int forWidth = card->hasHeightForWidth() ? card->heightForWidth(width) : -1;
        return forWidth > 0 ? forWidth : card->sizeHint().height();
    };
    const int vextaHeight = heightAt(vextaView);
    vextaView->setGeometry(margin, bottom - vextaHeight, width, vextaHeight);
    bottom -= vextaHeight + cardGap;
    const int carpoolHeight = heightAt(carpollingView);
    carpollingView->setGeometry(margin, bottom - carpoolHeight, width, carpoolHeight);
    bottom -= carpoolHeight + cardGap;
    currentTripButton->setGeometry(margin, bottom - 48, width, 48);
    // The map fills the whole view and is a sibling of these widgets, so they are raised to stay
    // above it.
    vextaView->raise();
    carpollingView->raise();
    currentTripButton->raise();
}

void DriverHomeVC::showAvailability(bool isAvailable)
{
    if (!switchView)
        return;
    switchView->isAvailable = isAvailable;
    switchView->label->setText(
        L(isAvailable ? QStringLiteral("available") : QStringLiteral("not_available")));
    switchView->updateAppearance();
    switchView->updateGeometry();
    // The home is drawn once its availability, the first reply, is on screen (over the
    // map, painted in the same frame).
    HomeDrawnMark::afterNextPaint(mapView, QStringLiteral("captain"));
}

void DriverHomeVC::centerMapOnUserLocation(const Location& location)
{
    // Stored even when there is no map, since openCarpoolCreation passes it on.
    lastUserLocation = location;
    if (!mapView)
        return;
    MapCamera camera = mapView->camera();
    camera.target = location.coordinate;
    camera.zoom = 15;
    mapView->animateCamera(camera);
}

bool DriverHomeVC::mapViewDidTapMyLocationButton(MapView*)
{
    const LocationManagerHelper::Result result = LocationManagerHelper::shared().currentLocation();
    // The result holds either an error or a location. The error is ruled out first because
    // std::get throws when the other alternative is held.
    if (const auto* error = std::get_if<LocationManagerHelper::LocationError>(&result))
        Helper::showPermissionAlert(error->description(), this);
    else
        centerMapOnUserLocation(std::get<Location>(result));
    return true;
}

void DriverHomeVC::setCurrentTripButtonHidden(bool hidden)
{
    if (currentTripButton)
        currentTripButton->setHidden(hidden);
}

void DriverHomeVC::showQueue(bool hasPlace, std::optional<qint64> queueNumber)
{
    if (!vextaView)
        return;
    vextaView->cancelArea->setVisible(hasPlace);
    vextaView->setQueueNumber(queueNumber);
    // The new content can change the card's height, and the items above it are placed from that
    // height, so the whole stack is laid out again.
    viewDidLayoutSubviews();
}

void DriverHomeVC::enableQueueButtons()
{
    if (vextaView)
        vextaView->enableButtons();
}

void DriverHomeVC::openTripDetails()
{
    // The trip is optional and may be gone by the time of the tap.
    if (!presenter || !presenter->currentTrip)
        return;
    Coordinator::openUberMap(*presenter->currentTrip, true, navigationController());
}

void DriverHomeVC::confirmExitVexta()
{
    // Only the confirming action gives up the place in the queue. Declining sends the presenter
    // nothing and just enables the card's buttons again.
    QPointer<DriverHomeVC> self(this);
    presentAlert(this, L(QStringLiteral("exit_vexta_title")), L(QStringLiteral("exit_vexta_desc")),
        { AlertAction(L(QStringLiteral("confirm_exit")), AlertAction::Style::Default,
              [self] {
                  if (self && self->presenter)
                      self->presenter->removeReservedPlace();
              }),
            AlertAction(L(QStringLiteral("Cancel")), AlertAction::Style::Destructive, [self] {
                if (self)
                    self->enableQueueButtons();
            }) });
}

void DriverHomeVC::openCarpoolCreation()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // Only a stored user whose permission equals true gets past this check. Everyone else sees the
    // message and stays on the home screen.
    if (!user || user->hasRideSharingCreationPermission != true) {
        showErrorWithMessage(L(QStringLiteral("No_Permission_ToCreat_Trip")));
        return;
    }
    NavigationController* nav = navigationController();
    if (!nav)
        return;
    const QString titleKey = QStringLiteral("create_car_pooling_trip_title");
    // The location is still empty if no fix has arrived, so the receiver has to cope with that.
    Coordinator::openCreatCarpoolingTrip(lastUserLocation, titleKey, nav);
}
