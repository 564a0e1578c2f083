/*
 * Builds the passenger home as a map with a transparent list laid over it, and carries out what
 * its presenter decides. viewDidLoad creates the presenter, the map and the list in that order,
 * then sends the first two requests. Replies come back through the delegate methods, which open
 * screens, show messages or set the list's empty state, and through two signals that also end a
 * pull to refresh. Position fixes from the shared location service end in centerMapOnUserLocation,
 * which keeps the last one for the search header. Sizes are worked out in layoutContent and then
 * in fitList, which needs the content height the first one sets.
 */
#include "home/PassengerHomeVC.h"
#include "ui/HomeDrawnMark.h"
#include "ui/ImageSliderCollectionViewCell.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/NotificationRouting.h"
#include "app/SocketManager.h"
#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "app/core/ImageSliderPresenter.h"
#include "home/HomeCollectionViewCell.h"
#include "home/LeftNavView.h"
#include "home/PassengerHomePresenter.h"
#include "home/SearchCollectionReusableView.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/NotificationCenter.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/AlertAction.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"
#include "ui/Alerts.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/CollectionViewEmptyState.h"
#include "ui/ImageSliderVC.h"
#include "ui/ListBackground.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "ui/Toast.h"
#include "ui/ViewControllerExtensions.h"

#include <QAbstractScrollArea>
#include <QLabel>

namespace {
// The home's handler in the shared location service. Its type and owner tell the home
// whether the handler installed there is still its own.
struct HomeLocationHandler {
    // Compared with a home's address and never dereferenced, so it may outlive the home it names.
    const void* owner;
    // The guarded pointer for the call itself: a fix that arrives after the home is gone is
    // dropped.
    QPointer<PassengerHomeVC> home;
    void operator()(const LocationManagerHelper::Result& result) const
    {
        // A result that holds an error is ignored here; the user hears of one on tapping the
        // my-location button.
        if (home && std::holds_alternative<Location>(result))
            home->centerMapOnUserLocation(std::get<Location>(result));
    }
};
} // namespace

PassengerHomeVC::PassengerHomeVC(const QColor& statusColor)
    : BaseVCWithNavItems(statusColor)
{
    setTitle(L(QStringLiteral("home_tab")));
}

PassengerHomeVC::~PassengerHomeVC()
{
    // The captain home may have installed its own handler since (a mode switch builds
    // the new tab bar before this one goes): only the home's own one is stopped.
    LocationManagerHelper& location = LocationManagerHelper::shared();
    // target() gives null when the function holds a callable of another type, and the owner check
    // then tells this home's handler from that of another passenger home.
    const auto* handler = location.locationUpdateHandler.target<HomeLocationHandler>();
    if (handler && handler->owner == this) {
        location.stopUpdating();
        location.locationUpdateHandler = nullptr;
    }
    // The observers added in viewDidLoad capture a bare this, so they must not outlast the home.
    NotificationCenter::shared().removeObserver(this);
}

// Null before viewDidLoad has installed the item and after the item is destroyed, so callers check
// the result.
LeftNavView* PassengerHomeVC::welcomeView() const
{
    return welcomeItem ? qobject_cast<LeftNavView*>(welcomeItem->customView()) : nullptr;
}

// The order matters. The presenter comes first because the list builds one box for each of its
// services, and its signals are connected before the requests go out so that no answer is missed.
void PassengerHomeVC::viewDidLoad()
{
    BaseVCWithNavItems::viewDidLoad();
    homePresenter = new PassengerHomePresenter(this, this);
    connect(homePresenter, &PassengerHomePresenter::currentTripAnswered, this,
        &PassengerHomeVC::refreshAnswered);
    connect(homePresenter, &PassengerHomePresenter::advertisementsAnswered, this,
        &PassengerHomeVC::refreshAnswered);
    connect(homePresenter, &PassengerHomePresenter::advertisementsAnswered, this,
        &PassengerHomeVC::markDrawnWhenShown, Qt::SingleShotConnection);
    SocketManager::shared().start();

    // Created before the list in the same parent, so the list stacks above it. The camera set next
    // is only a starting view: the first fix moves it and raises the zoom from 12 to 15.
    map = new MapView(view());
    map->moveCamera(MapCamera(QGeoCoordinate(24.7136, 46.6753), 12));
    map->settings.myLocationButton = true;
    map->setMyLocationEnabled(true);
    map->delegate = this;
    setupCollectionView();

    // Sent once the list exists, because reloadData does nothing without the slider container.
    // pendingRefreshReplies is still 0 here, so these two answers end no refresh.
    homePresenter->getCurrentTrip();
    homePresenter->getAdvertisements();

    auto* logo = new QLabel;
    logo->setPixmap(ImageAssets::pixmap(QStringLiteral("home_logo"), QSize(96, 28)));
    navigationItem()->setTitleView(logo);

    NotificationCenter::shared().addObserver(this, AppNotificationNames::prebookCreatedDone,
        [this](const Notification&) { prebookingTripCreated(); });
    NotificationCenter::shared().addObserver(this, AppNotificationNames::findCarpoolingTrip,
        [this](const Notification& n) { handleFindCarpoolingTripNotification(n); });
    installWelcomeItem();
    startLocation();
}

void PassengerHomeVC::setupCollectionView()
{
    // The header, the service boxes and the advertisements are widgets laid out by hand
    // in the viewport, not rows: a plain scroll area holds them without an item view's
    // code and state, and a screen reader finds them as the widgets they are.
    collection = new QAbstractScrollArea(view());
    collection->setFrameShape(QFrame::NoFrame);
    collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent over the map without a style sheet, which would have every widget of
    // the home polished and drawn through style sheet rules.
    collection->setAutoFillBackground(false);
    collection->viewport()->setAutoFillBackground(false);
    content = new QWidget(collection->viewport());

    search = new SearchCollectionReusableView(content);
    // onTap is a plain callback that Qt does not disconnect when the home goes, hence the guarded
    // pointer. The boxes below use connect with the home as context and need none.
    QPointer<PassengerHomeVC> self(this);
    search->onTap = [self] {
        if (self)
            self->didTapSearchHeader();
    };
    // The box index is also the service index passed to didSelectService. It stays valid because
    // the presenter's list is constant after creation.
    for (int i = 0; i < homePresenter->services.size(); ++i) {
        auto* box = new HomeCollectionViewCell(content);
        box->configure(homePresenter->services.at(i));
        connect(box, &HomeCollectionViewCell::tapped, this,
            [this, i] { homePresenter->didSelectService(i); });
        boxCells.append(box);
    }
    sliderContainer = new QWidget(content);

    RefreshControl* control = RefreshControl::attach(collection);
    control->setProperty("tintColor", AppColors::main());
    connect(control, &RefreshControl::valueChanged, this, &PassengerHomeVC::refresh);
}

void PassengerHomeVC::installWelcomeItem()
{
    NavigationController* nav = navigationController();
    QSize bar = nav && nav->navigationBar() ? nav->navigationBar()->size() : QSize(0, 0);
    // A bar not laid out yet is the phone's width.
    if (nav && bar.width() <= 0)
        bar.setWidth(Window::phoneWidth);
    auto* welcome = new LeftNavView;
    // The welcome view takes the leading third of the bar: 130 of a 390 wide bar. viewWillAppear
    // sets the width again from the bar's real size.
    welcome->setGeometry(0, 0, bar.width() / 3, bar.height());
    welcome->setFixedWidth(bar.width() / 3);
    connect(welcome, &LeftNavView::tapped, this, &PassengerHomeVC::profileButtonTapped);
    // The navigation item is the parent and deletes the button, so the home keeps only a guarded
    // pointer to it.
    welcomeItem = new BarButtonItem(QString(), navigationItem());
    welcomeItem->setCustomView(welcome);
    navigationItem()->setLeftBarButtonItem(welcomeItem);
}

void PassengerHomeVC::startLocation()
{
    LocationManagerHelper& location = LocationManagerHelper::shared();
    // The service has room for one handler, so this replaces whichever was there. The first
    // argument is the identity the destructor checks, the second the guarded pointer used for
    // calls.
    location.locationUpdateHandler = HomeLocationHandler { this, this };
    location.requestAuthorizationAndStart();
    // The first fix of the stream centres the map once.
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = connect(&location, &LocationManagerHelper::locationUpdates, this,
        [this, first](const Location& fix) {
            disconnect(*first);
            centerMapOnUserLocation(fix);
        });
    location.interval = 30;
    location.startUpdating();
}

void PassengerHomeVC::viewWillAppear(bool animated)
{
    BaseVCWithNavItems::viewWillAppear(animated);
    // The bar has its real width once the home shows.
    NavigationController* nav = navigationController();
    if (LeftNavView* welcome = welcomeView();
        welcome && nav && nav->navigationBar() && nav->navigationBar()->width() > 0)
        welcome->setFixedWidth(nav->navigationBar()->width() / 3);
    setNavigationBarColor(
        AppColors::asset(QStringLiteral("background Color")).value_or(AppColors::white()));
    // Routes a launch push once; later appearances find it cleared.
    NotificationRouting::routeLaunchPush(navigationController());
}

void PassengerHomeVC::viewWillDisappear(bool animated)
{
    BaseVCWithNavItems::viewWillDisappear(animated);
    // The bar belongs to the navigation controller and is shared by the screens of its stack, so
    // the colour set in viewWillAppear is not left on it for the next one.
    resetNavigationBarAppearance();
}

void PassengerHomeVC::viewDidLayoutSubviews()
{
    BaseVCWithNavItems::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has built anything. Past this check the list takes
    // the full view first, so that layoutContent measures the whole width, and fitList then
    // shortens it.
    if (!map)
        return;
    map->setGeometry(view()->rect());
    collection->setGeometry(view()->rect());
    layoutContent();
    fitList();
}

void PassengerHomeVC::fitList()
{
    if (!collection || !content || !sliderContainer)
        return;
    // A failure's picture and text need the room under what the list shows: the list then
    // spans the view, and its background keeps them below the boxes (and the slides, when
    // there are some).
    if (auto* failure
        = qobject_cast<ApiErrorBackgroundView*>(ListBackground::backgroundView(collection))) {
        collection->setGeometry(view()->rect());
        // With no advertisements the slider's area is empty, so the failure may start at its top
        // edge; with some, it starts under the whole content.
        const int shownBottom = homePresenter->advertisements.isEmpty()
            ? sliderContainer->geometry().top()
            : content->height();
        failure->setContentsMargins(0, shownBottom, 0, 0);
        return;
    }
    // The list ends with its content, so the map below it takes its own touches (and
    // its my-location button).
    const int listHeight = std::min(view()->height(), content->height());
    collection->setGeometry(0, 0, view()->width(), listHeight);
}

double PassengerHomeVC::boxSide() const
{
    const double width = collection ? contentWidth() : 0;
    // Takes the gaps between the boxes and both side insets off the width and shares out the rest.
    // At 390 wide with three in a row: (390 - (2 * 15 + 2 * 20)) / 3 = 106.67.
    return (width - ((itemsPerRow - 1) * lineSpacing + 2 * contentInset)) / itemsPerRow;
}

int PassengerHomeVC::contentWidth() const
{
    // The list has no frame or scroll bars, so its viewport is as wide as the list; the
    // viewport itself is resized only once a hidden list is shown, which may be after this
    // layout ran.
    return collection->contentsRect().width();
}

// Stacks the search header, the rows of boxes and the slider from the top, with y as the running
// offset. At 390 wide, with a 60 high header and three boxes: the boxes start at 70, the slider at
// 186.67, and the content ends at 415.42, rounded up to 416.
void PassengerHomeVC::layoutContent()
{
    if (!content)
        return;
    const int width = contentWidth();
    const bool rtl = collection->layoutDirection() == Qt::RightToLeft;
    const auto place = [&](QWidget* w, double x, double y, double wd, double ht) {
        // Callers give x from the leading edge and it is mirrored here for right-to-left. At 390
        // wide a box 106.67 wide at x 20 lands at 263.33, so the first box sits on the right.
        const double left = rtl ? width - x - wd : x;
        w->setGeometry(QRectF(left, y, wd, ht).toRect());
    };
    const double inner = width - 2 * contentInset;
    double y = 0;
    // 60 is the least height; a header whose content needs more at this width gets more.
    const double searchHeight = std::max<double>(
        searchHeaderHeight, search->hasHeightForWidth() ? search->heightForWidth(int(inner)) : 0);
    place(search, contentInset, y, inner, searchHeight);
    y += searchHeight + sectionFooterHeight;
    const double side = boxSide();
    for (int i = 0; i < boxCells.size(); ++i) {
        const int row = i / itemsPerRow;
        const int column = i % itemsPerRow;
        place(boxCells.at(i), contentInset + column * (side + lineSpacing),
            y + row * (side + lineSpacing), side, side);
    }
    // Rounds up, so a last row that is not full still counts: four boxes give (4 + 2) / 3 = 2
    // rows. No boxes give 0, and the check below then keeps the gap term from turning negative.
    const int rows = int((boxCells.size() + itemsPerRow - 1) / itemsPerRow);
    if (rows > 0)
        y += rows * side + (rows - 1) * lineSpacing;
    y += sectionFooterHeight;
    // The slider keeps a fixed 8:5 shape: 350 wide gives 218.75 high.
    place(sliderContainer, contentInset, y, inner, inner * 0.625);
    if (slider)
        slider->setGeometry(sliderContainer->rect());
    y += inner * 0.625 + sectionFooterHeight;
    // Rounded up so that the fraction of the last pixel is not cut off.
    content->setGeometry(0, 0, width, int(std::ceil(y)));
    content->raise();
}

// Brings the slider in line with the presenter's list, also when that list is empty. The layout
// runs last because a slider made in this call gets its first geometry there.
void PassengerHomeVC::reloadData()
{
    if (!sliderContainer)
        return;
    if (!slider) {
        slider = new ImageSliderVC;
        ViewControllerExtensions::addChild(this, slider, sliderContainer);
    }
    slider->presenter()->didLoadAdvertisements(homePresenter->advertisements);
    slider->setupPageControl(int(homePresenter->advertisements.size()));
    layoutContent();
    if (map)
        fitList();
}

void PassengerHomeVC::markDrawnWhenShown()
{
    // Drawn once the first advertisement's picture is in (or failed) and painted; the
    // map is painted under it in the same frame. The slides are made a turn of the
    // event loop after the answer.
    if (homePresenter->advertisements.isEmpty()) {
        HomeDrawnMark::afterNextPaint(map, QStringLiteral("passenger"));
        return;
    }
    ImageSliderCollectionViewCell* first
        = slider && !slider->cells().isEmpty() ? slider->cells().first() : nullptr;
    if (!first) {
        // The slides are not there yet, so this method runs once more when they are and then takes
        // one of the branches below.
        if (slider)
            connect(slider, &ImageSliderVC::slidesReloaded, this,
                &PassengerHomeVC::markDrawnWhenShown, Qt::SingleShotConnection);
        return;
    }
    // Guarded because a reload may replace the cell, and its image view with it, before the
    // picture settles.
    QPointer<QWidget> picture = first->sliderImageView();
    if (first->isPictureSettled()) {
        HomeDrawnMark::afterNextPaint(picture, QStringLiteral("passenger"));
        return;
    }
    connect(
        first, &ImageSliderCollectionViewCell::pictureSettled, this,
        [picture] { HomeDrawnMark::afterNextPaint(picture, QStringLiteral("passenger")); },
        Qt::SingleShotConnection);
}

// Empties the slider at once instead of leaving the old slides up during the requests. The counter
// is set before they are sent, so an answer that comes straight back is counted too.
void PassengerHomeVC::refresh()
{
    homePresenter->advertisements.clear();
    reloadData();
    pendingRefreshReplies = 2;
    homePresenter->getCurrentTrip();
    homePresenter->getAdvertisements();
}

void PassengerHomeVC::refreshAnswered()
{
    // Ends the spinner on the second answer: 2 becomes 1 and returns, 1 becomes 0 and goes on. At
    // 0 the decrement is skipped, so answers outside a refresh cannot push the counter below zero.
    if (pendingRefreshReplies == 0 || --pendingRefreshReplies > 0)
        return;
    if (RefreshControl* control = RefreshControl::of(collection))
        control->endRefreshing();
}

void PassengerHomeVC::profileButtonTapped()
{
    // Index 3 is the fourth tab, counted from 0.
    if (TabBarController* tabs = tabBarController())
        tabs->setSelectedIndex(3);
}

void PassengerHomeVC::prebookingTripCreated()
{
    if (NavigationController* nav = navigationController())
        nav->popToViewController(this, true);
}

// The pop comes before the payload check, so a notification without a map still brings the home
// back to the top. It also comes before the coordinator call, so it cannot take down what that
// opens.
void PassengerHomeVC::handleFindCarpoolingTripNotification(const Notification& notification)
{
    NavigationController* nav = navigationController();
    if (!nav)
        return;
    nav->popToViewController(this, true);
    if (notification.object.typeId() != QMetaType::QVariantMap)
        return;
    Coordinator::openCarpoolingTrips(notification.object.toMap(), nav);
}

void PassengerHomeVC::centerMapOnUserLocation(const Location& location)
{
    lastUserLocation = location;
    if (!map)
        return;
    // Starts from the current camera, so whatever is not set here stays as the user left it.
    MapCamera camera = map->camera();
    camera.target = location.coordinate;
    camera.zoom = 15;
    map->animateCamera(camera);
}

bool PassengerHomeVC::mapViewDidTapMyLocationButton(MapView*)
{
    return didTapMyLocationButton();
}

bool PassengerHomeVC::didTapMyLocationButton()
{
    const LocationManagerHelper::Result result = LocationManagerHelper::shared().currentLocation();
    if (const auto* error = std::get_if<LocationManagerHelper::LocationError>(&result))
        Helper::showPermissionAlert(error->description(), this);
    else
        centerMapOnUserLocation(std::get<Location>(result));
    // True on both paths: the tap counts as handled even when it only led to the permission alert.
    return true;
}

// Prefers the fix the home already holds and asks the location service only when there is none. If
// that fails too, the ride request opens without a position.
void PassengerHomeVC::didTapSearchHeader()
{
    NavigationController* nav = navigationController();
    if (!nav)
        return;
    std::optional<QGeoCoordinate> position;
    if (lastUserLocation) {
        position = lastUserLocation->coordinate;
    } else {
        const auto current = LocationManagerHelper::shared().currentLocation();
        if (const auto* fix = std::get_if<Location>(&current))
            position = fix->coordinate;
    }
    Coordinator::openRideRequest(std::nullopt, position, nav);
}

// The metadata and its version part may each be absent; the text is then empty.
QString PassengerHomeVC::postDeliveryText() const
{
    const auto& meta = AppConstants::shared().appMetaData;
    if (!meta || !meta->applicationVersion)
        return QString();
    return meta->applicationVersion->localizedPostDeliveryMessage();
}

void PassengerHomeVC::openLiveRide(const TripDetailsCodableModel& trip)
{
    Coordinator::openUberMap(trip, false, navigationController());
}

void PassengerHomeVC::openRideRequest(const TripDetailsCodableModel& trip)
{
    // Passes a trip and no position, the reverse of didTapSearchHeader, which has a position and
    // no trip.
    Coordinator::openRideRequest(trip, std::nullopt, navigationController());
}

void PassengerHomeVC::openService(ServiceType type)
{
    Coordinator::routeService(type, navigationController());
}

void PassengerHomeVC::openParcelContact(const QString& contact)
{
    PassengerHomePresenter::openParcelWhatsApp(contact, this);
}

void PassengerHomeVC::showSendParcelConfirmation()
{
    // The alert's action may run after the home is gone. The parcel request is sent only from
    // Confirm; Cancel has no handler.
    QPointer<PassengerHomeVC> self(this);
    presentAlert(this, QString(), L(postDeliveryText()),
        {
            AlertAction(L(QStringLiteral("Confirm")), AlertAction::Style::Default,
                [self] {
                    if (self)
                        self->homePresenter->sendParcelRequest();
                }),
            AlertAction(L(QStringLiteral("Cancel")), AlertAction::Style::Destructive),
        });
}

void PassengerHomeVC::showNote(const QString& text)
{
    // Only the title is looked up, since the text arrives localized.
    showToast(ToastTheme::info, L(QStringLiteral("Note")), text);
}

void PassengerHomeVC::showPostDeliveryNote()
{
    showToast(ToastTheme::info, L(QStringLiteral("Note")), L(postDeliveryText()));
}

void PassengerHomeVC::showParcelSentMessage()
{
    showToast(
        ToastTheme::success, L(QStringLiteral("Message")), L(QStringLiteral("send_parcel_succes")));
}

void PassengerHomeVC::showApiError(const CustomAPIError& error)
{
    // The failure view must be in place before reloadData, whose last step, fitList, chooses the
    // list's height by the background it finds.
    CollectionViewEmptyState::showEmptyView(collection, error, AppColors::background());
    reloadData();
}

void PassengerHomeVC::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    // Same order as in showApiError, so the list shrinks back to its content once the background
    // is no longer a failure view.
    CollectionViewEmptyState::setEmptyView(collection, error);
    reloadData();
}
