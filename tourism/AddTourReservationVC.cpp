/*
 * Lets the passenger set a tour's pickup point on a map and submit the reservation. A chosen point
 * arrives at didChooseLocation, which brings the marker, the camera, the address field and the
 * presenter into step. A searched place does not go there directly: the search screen closes
 * first, then the picker opens at the place. submit() passes control to the presenter, which was
 * given the shared request and the point beforehand. openDateTimeSeat moves on to the next screen
 * with the parameters it receives.
 */
#include "tourism/AddTourReservationVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "platform/Dispatch.h"
#include "platform/mapview/MapCamera.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "tourism/core/AddTourReservationPresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A magnifier drawn in the field's grey: the assets hold no search glyph.
QIcon magnifierIcon()
{
    // 40 by 40 device pixels at a ratio of 2 give a drawing area of 20 by 20, the icon size set on
    // the search button. The coordinates below are in that smaller space, so the ratio is set
    // before the painter starts.
    QPixmap pixmap(QSize(40, 40));
    pixmap.setDevicePixelRatio(2);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(QStringLiteral("#8A8F98")), 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    // The lens is centred at 8, 8 with radius 5, so its lower right rim lies near 11.5, 11.5,
    // where the handle begins. It ends at 17, which leaves room for the round cap inside 20.
    painter.drawLine(QPointF(11.5, 11.5), QPointF(17, 17));
    return QIcon(pixmap);
}

} // namespace

AddTourReservationVC::AddTourReservationVC(
    std::shared_ptr<TourTripRequest> request, const QColor& statusColor)
    : BaseVC(statusColor)
    , tourGuideRequest(std::move(request))
{
}

void AddTourReservationVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // Made before the buttons are connected, since submit and didChooseLocation use the presenter
    // without a null check. It gets the request this screen holds and has the screen as its
    // parent.
    presenter = new AddTourReservationPresenter(this, tourGuideRequest, this);
    auto* column = new QVBoxLayout(view());
    // The column has no side margins, so the map reaches both edges; the other rows bring their
    // own margins of 16.
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(12);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 8, 16, 0);
    searchRow->setSpacing(8);
    searchButton = new QPushButton(view());
    searchButton->setObjectName(QStringLiteral("searchButton"));
    searchButton->setIcon(magnifierIcon());
    searchButton->setIconSize(QSize(20, 20));
    searchButton->setFixedHeight(46);
    searchButton->setFont(AppFont::font(AppFont::Weight::regular, 15));
    searchButton->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: #8A8F98; border: 1px solid #E0E0E0;"
                       " border-radius: 10px; padding: 0 12px; text-align: left; }"));
    currentLocationButton = new QPushButton(view());
    currentLocationButton->setAccessibleName(L(QStringLiteral("current_location")));
    currentLocationButton->setObjectName(QStringLiteral("currentLocationButton"));
    currentLocationButton->setIcon(ImageAssets::icon(QStringLiteral("source")));
    currentLocationButton->setIconSize(QSize(22, 22));
    currentLocationButton->setFixedSize(46, 46);
    currentLocationButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; border: 1px solid #E0E0E0; border-radius: 10px; }"));
    searchRow->addWidget(searchButton, 1);
    searchRow->addWidget(currentLocationButton);
    column->addLayout(searchRow);
    connect(searchButton, &QPushButton::clicked, this, &AddTourReservationVC::openPlaceSearch);
    connect(currentLocationButton, &QPushButton::clicked, this,
        &AddTourReservationVC::getCurrentLocation);

    mapView = new MapView(view());
    mapView->setObjectName(QStringLiteral("mapView"));
    column->addWidget(mapView, 1);

    sourceLocationTextField = new QLineEdit(view());
    sourceLocationTextField->setObjectName(QStringLiteral("sourceLocationTextField"));
    sourceLocationTextField->setReadOnly(true);
    sourceLocationTextField->setFixedHeight(48);
    sourceLocationTextField->setFont(AppFont::font(AppFont::Weight::regular, 15));
    sourceLocationTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #E0E0E0; border-radius: 10px;"
        " padding: 0 12px; }"));
    // The read-only field works as a button: its release is caught in eventFilter, which opens the
    // location popup.
    sourceLocationTextField->installEventFilter(this);
    submitButton = new QPushButton(view());
    submitButton->setObjectName(QStringLiteral("submitButton"));
    submitButton->setFixedHeight(50);
    submitButton->setFont(AppFont::font(AppFont::Weight::bold, 16));
    submitButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 12px; }")
                                    .arg(AppColors::main().name()));
    // The casts give the list one element type, as the two guarded pointers have different ones.
    // Each widget then gets a row of its own with the side margins.
    for (QWidget* w : { static_cast<QWidget*>(sourceLocationTextField.data()),
             static_cast<QWidget*>(submitButton.data()) }) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 16, 0);
        row->addWidget(w);
        column->addLayout(row);
    }
    connect(submitButton, &QPushButton::clicked, this, &AddTourReservationVC::submit);

    sourceLocationTextField->setPlaceholderText(L(QStringLiteral("pickup_point")));
    submitButton->setText(L(QStringLiteral("reserve_trip_button")));
    searchButton->setText(L(QStringLiteral("tour_pickup_search")));
    setTitle(L(QStringLiteral("start_location_title")));
}

void AddTourReservationVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Set on each appearance, because viewWillDisappear resets the bar whenever another screen
    // takes over.
    setNavigationBarColor(statusColor());
}

void AddTourReservationVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    resetNavigationBarAppearance();
}

void AddTourReservationVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    // The picker opens by itself once, while no point is set.
    if (userLocation || isOpenedBefore)
        return;
    // Set before the picker opens, because coming back from it can run viewDidAppear again.
    // Without the flag, a passenger who left the picker without choosing would be sent straight
    // into it once more.
    isOpenedBefore = true;
    openPicker(LocationType::pickup);
}

bool AddTourReservationVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sourceLocationTextField && event->type() == QEvent::MouseButtonRelease) {
        openLocationPopup();
        return true;
    }
    return BaseVC::eventFilter(watched, event);
}

void AddTourReservationVC::openLocationPopup()
{
    Coordinator::showChooseLocationPopup(LocationType::pickup, this);
}

// Opens the map picker with no starting place, unlike openPickerAtPlace, which hands over a
// coordinate.
void AddTourReservationVC::openPicker(LocationType type)
{
    Helper::openMapLocationPicker(std::nullopt, type, true, navigationController());
}

// Reads no position here; it opens the same picker, with the same arguments, as the automatic
// opening does.
void AddTourReservationVC::getCurrentLocation()
{
    openPicker(LocationType::pickup);
}

void AddTourReservationVC::didChooseLocation(
    const Location& location, LocationType type, const QString& address)
{
    // Other location types change nothing on this screen, though a presented screen is still
    // closed below.
    if (type == LocationType::pickup) {
        userLocation = location;
        showPickupMarker(location);
        // The camera moves in a dispatched call, so the map is held by a guarded pointer in case
        // it is deleted before that call runs.
        QPointer<MapView> map = mapView;
        Dispatch::main(
            [map, location] {
                if (map)
                    map->animateCamera(MapCamera(location.coordinate, 15));
            },
            this);
        // The presenter gets the point and its address in the same step as the marker and the
        // field, so what is submitted matches what is shown.
        presenter->fromPlaceMark = location;
        presenter->fromCaption = address;
        sourceLocationTextField->setText(address);
    }
    if (presentedViewController())
        dismiss(true);
}

// Replaces the pickup marker instead of adding one, so choosing a second point leaves a single
// marker. The old marker is taken off the map before it is deleted.
void AddTourReservationVC::showPickupMarker(const Location& location)
{
    if (sourceMarker) {
        sourceMarker->setMap(nullptr);
        delete sourceMarker;
    }
    auto* marker = new Marker(location.coordinate, mapView);
    marker->icon = ImageAssets::image(QStringLiteral("source"));
    marker->setMap(mapView);
    sourceMarker = marker;
}

void AddTourReservationVC::didTapChooseFromMap(LocationType type)
{
    QPointer<AddTourReservationVC> self(this);
    // The picker opens from the completion, once the popup has gone, and is skipped if this screen
    // was deleted meanwhile.
    dismiss(true, [self, type] {
        if (self)
            self->openPicker(type);
    });
}

void AddTourReservationVC::openPlaceSearch()
{
    Helper::presentPlaceAutocomplete(this);
}

void AddTourReservationVC::openPickerAtPlace(const QGeoCoordinate& coordinate)
{
    // A place sent without its position has nowhere to centre the picker.
    if (!coordinate.isValid())
        return;
    Helper::openMapLocationPicker(
        Location(coordinate), LocationType::pickup, false, navigationController());
}

void AddTourReservationVC::didAutocompleteWith(
    PlaceAutocompleteViewController* screen, const PlaceDetails& place)
{
    // A searched place counts only once the passenger confirms it in the picker.
    QPointer<AddTourReservationVC> self(this);
    // Copied out because place is a reference, and the completion may run after the object behind
    // it has gone.
    const QGeoCoordinate coordinate = place.coordinate;
    screen->dismiss(true, [self, coordinate] {
        if (self)
            self->openPickerAtPlace(coordinate);
    });
}

void AddTourReservationVC::didFailAutocompleteWithError(
    PlaceAutocompleteViewController*, const QString&)
{
    // The search screen stays open with what it shows: the passenger tries again or cancels.
}

void AddTourReservationVC::wasCancelled(PlaceAutocompleteViewController* screen)
{
    // Leaves the pickup point, the marker and the address as they were.
    screen->dismiss(true);
}

void AddTourReservationVC::didRequestAutocompletePredictions(PlaceAutocompleteViewController*)
{
    // The flag stays on from a request for predictions until didUpdateAutocompletePredictions
    // turns it off.
    networkActivity = true;
}

void AddTourReservationVC::didUpdateAutocompletePredictions(PlaceAutocompleteViewController*)
{
    networkActivity = false;
}

// Handles a place that arrives without its search screen as an argument, so it has to find out for
// itself whether something is presented.
void AddTourReservationVC::didFetchPlace(const PlaceDetails& place)
{
    QPointer<AddTourReservationVC> self(this);
    const QGeoCoordinate coordinate = place.coordinate;
    auto open = [self, coordinate] {
        if (self)
            self->openPickerAtPlace(coordinate);
    };
    // A presented screen is dismissed first and the picker opens on completion; with none it opens
    // at once. Both ways pass through openPickerAtPlace, which drops an invalid coordinate.
    if (ViewController* shown = presentedViewController())
        shown->dismiss(true, open);
    else
        open();
}

void AddTourReservationVC::submit()
{
    // Nothing is passed along, as the point and address were handed to the presenter when they
    // were chosen.
    presenter->submit();
}

void AddTourReservationVC::openDateTimeSeat(const QVariantMap& parameters)
{
    // The parameters go on unchanged, and the next screen gets this screen's navigation
    // controller.
    Coordinator::openTourDateTimeSeat(parameters, navigationController());
}
