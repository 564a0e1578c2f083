#include "tourism/AddTourReservationVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "platform/Dispatch.h"
#include "platform/mapview/MapCamera.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "tourism/AddTourReservationPresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddTourReservationVC::AddTourReservationVC(
    std::shared_ptr<TourTripRequest> request, const QColor& statusColor)
    : BaseVC(statusColor)
    , tourGuideRequest(std::move(request))
{
}

void AddTourReservationVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    presenter = new AddTourReservationPresenter(this, this, tourGuideRequest, this);
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(12);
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
    sourceLocationTextField->installEventFilter(this);
    submitButton = new QPushButton(view());
    submitButton->setObjectName(QStringLiteral("submitButton"));
    submitButton->setFixedHeight(50);
    submitButton->setFont(AppFont::font(AppFont::Weight::bold, 16));
    submitButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 12px; }")
                                    .arg(AppColors::main().name()));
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
    setTitle(L(QStringLiteral("start_location_title")));
}

void AddTourReservationVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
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

void AddTourReservationVC::openPicker(LocationType type)
{
    Helper::openMapLocationPicker(std::nullopt, type, true, navigationController());
}

void AddTourReservationVC::getCurrentLocation()
{
    openPicker(LocationType::pickup);
}

void AddTourReservationVC::didChooseLocation(
    const Location& location, LocationType type, const QString& address)
{
    if (type == LocationType::pickup) {
        userLocation = location;
        showPickupMarker(location);
        QPointer<MapView> map = mapView;
        Dispatch::main(
            [map, location] {
                if (map)
                    map->animateCamera(MapCamera(location.coordinate, 15));
            },
            this);
        presenter->fromPlaceMark = location;
        presenter->fromCaption = address;
        sourceLocationTextField->setText(address);
    }
    if (presentedViewController())
        dismiss(true);
}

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
    dismiss(true, [self, type] {
        if (self)
            self->openPicker(type);
    });
}

void AddTourReservationVC::submit()
{
    presenter->submit();
}

void AddTourReservationVC::openDateTimeSeat(const QVariantMap& parameters)
{
    Coordinator::openTourDateTimeSeat(parameters, navigationController());
}
