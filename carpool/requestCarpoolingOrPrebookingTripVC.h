#pragma once

#include "app/ViewControllerWithTitle.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "maps/core/FetchPlaceDelegate.h"
#include "platform/Location.h"
#include "platform/mapview/MapViewDelegate.h"
#include "platform/mapview/PlaceAutocompleteDelegate.h"
#include "prebook/core/PreboookingRequestModel.h"

#include <QPointer>
#include <memory>
#include <optional>

class CustomButton;
class Legs;
class MapView;
class Marker;
class QLineEdit;
class QPushButton;

// The first step of a passenger's search for a shared or prebooked trip: pickup and
// destination on the map, the route between them, then the date and time step with
// the same request.
class requestCarpoolingOrPrebookingTripVC : public ViewControllerWithTitle,
                                            public ChooseLocationPopupDelegate,
                                            public FetchPlaceDelegate,
                                            public PlaceAutocompleteDelegate,
                                            public MapViewDelegate {
    Q_OBJECT
public:
    static constexpr int fitBoundsDelayMs = 500;
    static constexpr int nextStepDelayMs = 2000;

    requestCarpoolingOrPrebookingTripVC(const QString& titleKey, const QColor& statusColor);
    ~requestCarpoolingOrPrebookingTripVC() override;

    QPointer<CustomButton> nextButton;
    QPointer<MapView> mapView;
    QPointer<QLineEdit> sourceLocationTextField;
    QPointer<QLineEdit> destinationLocationTextField;
    // The pickup at the device's position, as on the ride request screen.
    QPointer<QPushButton> currentLocationButton;
    QPointer<Marker> sourceMarker;
    QPointer<Marker> destinationMarker;
    // The route line (a map line; see RouteLine).
    QPointer<QObject> oldPolyLine;
    // The first leg of the route found.
    std::shared_ptr<const Legs> googleLegs;
    std::shared_ptr<PreboookingRequestModel> requestModel;
    double zoomLevel = 15;
    bool isSourceLocation = true;
    std::optional<Location> userLocation;
    std::optional<Location> destinationLocation;
    bool isOpenedBefore = false;

    // The next button.
    void reserve();
    void getCurrentLocation();
    // A tap on either field: its chooser, never the keyboard.
    void fieldTapped(QLineEdit* field);
    // After a trip alert: a new request and an empty map; the flags stay.
    void tripAlertCreated();
    // Closes whatever the screen presents.
    void prebookingTripCreated();

    // ChooseLocationPopupDelegate
    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override;
    void didTapChooseFromMap(LocationType type) override;
    // FetchPlaceDelegate
    void didFetchPlace(const PlaceDetails& place) override;
    // PlaceAutocompleteDelegate
    void didAutocompleteWith(
        PlaceAutocompleteViewController* screen, const PlaceDetails& place) override;
    void didFailAutocompleteWithError(
        PlaceAutocompleteViewController* screen, const QString& error) override;
    void wasCancelled(PlaceAutocompleteViewController* screen) override;
    // The network activity indicator: on while predictions are asked for.
    void didRequestAutocompletePredictions(PlaceAutocompleteViewController* screen) override;
    void didUpdateAutocompletePredictions(PlaceAutocompleteViewController* screen) override;
    bool isNetworkActivityShown() const { return networkActivity; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool networkActivity = false;
    void openChooser(LocationType type);
    void showEditedPoint();
    void setNextEnabled(bool enabled);
    void requestRoute();
    void routeFound(const Legs& leg, const std::optional<QString>& encodedPath);
    void routeFailed(const std::optional<QString>& message);
    void goToDateStep();
    void openPickerAt(const PlaceDetails& place);
};
