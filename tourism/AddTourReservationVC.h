#pragma once

#include "app/BaseVC.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "maps/core/FetchPlaceDelegate.h"
#include "platform/Location.h"
#include "platform/mapview/PlaceAutocompleteDelegate.h"
#include "tourism/core/AddTourReservationPresenterDelegate.h"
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
// The point comes from the map picker, from the location popup, or from a place search
// whose place the passenger then confirms in the map picker.
class AddTourReservationVC : public BaseVC,
                             public ChooseLocationPopupDelegate,
                             public PlaceAutocompleteDelegate,
                             public FetchPlaceDelegate,
                             public AddTourReservationPresenterDelegate {
    Q_OBJECT
public:
    AddTourReservationVC(std::shared_ptr<TourTripRequest> request, const QColor& statusColor);

    QPointer<MapView> mapView;
    QPointer<QLineEdit> sourceLocationTextField;
    QPointer<QPushButton> submitButton;
    QPointer<QPushButton> searchButton;
    QPointer<QPushButton> currentLocationButton;
    QPointer<Marker> sourceMarker;
    std::optional<Location> userLocation;
    AddTourReservationPresenter* presenter = nullptr;
    bool isOpenedBefore = false;
    const std::shared_ptr<TourTripRequest> tourGuideRequest;

    void getCurrentLocation();
    void submit();
    // What a tap on the read-only field does: the location chooser popup.
    void openLocationPopup();
    // The screen's own place search: the places service's search screen.
    void openPlaceSearch();
    // The map picker for a pickup, centred on a searched place, for the passenger to confirm.
    void openPickerAtPlace(const QGeoCoordinate& coordinate);
    // Whether a predictions request of the place search is under way.
    bool isNetworkActivityShown() const { return networkActivity; }

    // ChooseLocationPopupDelegate
    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override;
    void didTapChooseFromMap(LocationType type) override;
    // PlaceAutocompleteDelegate
    void didAutocompleteWith(
        PlaceAutocompleteViewController* screen, const PlaceDetails& place) override;
    void didFailAutocompleteWithError(
        PlaceAutocompleteViewController* screen, const QString& error) override;
    void wasCancelled(PlaceAutocompleteViewController* screen) override;
    void didRequestAutocompletePredictions(PlaceAutocompleteViewController* screen) override;
    void didUpdateAutocompletePredictions(PlaceAutocompleteViewController* screen) override;
    // FetchPlaceDelegate
    void didFetchPlace(const PlaceDetails& place) override;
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

    bool networkActivity = false;
};
