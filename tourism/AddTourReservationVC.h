#pragma once

#include "app/BaseVC.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "platform/Location.h"
#include "tourism/AddTourReservationPresenterDelegate.h"
#include "tourism/core/TourTripRequest.h"

#include <QPointer>
#include <memory>
#include <optional>

class AddTourReservationPresenter;
class MapView;
class Marker;
class QLineEdit;
class QPushButton;

// The tour pickup step: a map with the chosen point and its caption in a read-only field.
class AddTourReservationVC : public BaseVC,
                             public ChooseLocationPopupDelegate,
                             public AddTourReservationPresenterDelegate {
    Q_OBJECT
public:
    AddTourReservationVC(std::shared_ptr<TourTripRequest> request, const QColor& statusColor);

    QPointer<MapView> mapView;
    QPointer<QLineEdit> sourceLocationTextField;
    QPointer<QPushButton> submitButton;
    QPointer<Marker> sourceMarker;
    std::optional<Location> userLocation;
    AddTourReservationPresenter* presenter = nullptr;
    bool isOpenedBefore = false;
    const std::shared_ptr<TourTripRequest> tourGuideRequest;

    void getCurrentLocation();
    void submit();
    // What a tap on the read-only field does: the location chooser popup.
    void openLocationPopup();

    // ChooseLocationPopupDelegate
    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override;
    void didTapChooseFromMap(LocationType type) override;
    // AddTourReservationPresenterDelegate
    void openDateTimeSeat(const QVariantMap& parameters) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPicker(LocationType type);
    void showPickupMarker(const Location& location);
};
