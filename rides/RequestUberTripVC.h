/*
 * Declares the ride request screen, which is its own delegate for the location chooser, the place
 * fetch, the presenter, the car picker and the driver search. Their answers therefore come back as
 * overrides on this one object and meet in its shared state: the two locations, the captions, the
 * markers, the route and the request model. Much of that state is public and starts empty or null,
 * so code that reads it from outside has to allow for a value that is not there yet.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "app/core/PrivateTripModel.h"
#include "cars/core/PickCarPopupVCDelegate.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "maps/core/FetchPlaceDelegate.h"
#include "maps/core/Legs.h"
#include "platform/Clock.h"
#include "platform/Location.h"
#include "rides/core/RequestUberTripPresenterDelegate.h"
#include "rides/core/SearchDriverPopupVCDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QPointer>
#include <memory>
#include <optional>

class MapView;
class Marker;
class RouteLine;
class PreboookingRequestModel;
class QLineEdit;
class QPushButton;
class RequestUberTripPresenter;

// The passenger's instant ride request: pickup and drop-off on a map, the route between
// them, the fare picker, the offer post and the driver search.
class RequestUberTripVC : public ViewControllerWithTitle,
                          public ChooseLocationPopupDelegate,
                          public FetchPlaceDelegate,
                          public RequestUberTripPresenterDelegate,
                          public PickCarPopupVCDelegate,
                          public SearchDriverPopupVCDelegate {
    Q_OBJECT
public:
    static constexpr int fitDelayMs = 500;
    static constexpr int pickerDelayMs = 2000;
    static constexpr double pointZoom = 15;
    static inline const QColor enabledColour { 0x3D, 0xA0, 0xD8 };
    static inline const QColor disabledColour { 0x94, 0xA3, 0xB8 };

    // An empty optional stands for a value the caller does not have, such as a user position that
    // is not known.
    RequestUberTripVC(const std::optional<TripDetailsCodableModel>& trip,
        const std::optional<PrivateTripModel>& privateTrip,
        const std::optional<Location>& userLocation);
    // The request from a create-trip link.
    explicit RequestUberTripVC(std::optional<PrivateTripModel> prefilled = std::nullopt);
    // Declared here and defined where RequestUberTripPresenter is a complete type, because the
    // unique_ptr below cannot delete a type that is only forward declared.
    ~RequestUberTripVC() override;

    // The link's prefill as given at creation (it is applied once, then cleared).
    const std::optional<PrivateTripModel>& prefilledTrip() const { return prefilledModel; }

    MapView* mapView = nullptr;
    QLineEdit* sourceLocationTextField = nullptr;
    QLineEdit* destinationLocationTextField = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* currentLocationButton = nullptr;
    QPointer<Marker> sourceMarker;
    QPointer<Marker> destinationMarker;
    // The map line goes when its RouteLine is deleted, so dropping this pointer alone would leave
    // the old route drawn. The map is the line's QObject parent and deletes it too, and the
    // QPointer then reads null.
    QPointer<RouteLine> oldPolyLine;
    std::optional<Legs> googleLegs;
    std::shared_ptr<PreboookingRequestModel> requestModel;
    bool isSourceLocation = true;
    std::optional<Location> userLocation;
    std::optional<Location> destinationLocation;
    std::optional<QString> fromCaption;
    std::optional<QString> toCaption;
    bool isOpenedBefore = false;
    std::optional<PrivateTripModel> privateTrip;
    std::unique_ptr<RequestUberTripPresenter> presenter;

    void reserve();
    void getCurrentLocation();
    // Opens the location chooser for one side.
    void openChooser(bool pickup);
    void refreshMapAndRoute();
    void fillRequestModelFromRoute();

    // ChooseLocationPopupDelegate
    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override;
    void didTapChooseFromMap(LocationType type) override;
    // FetchPlaceDelegate
    void didFetchPlace(const PlaceDetails& place) override;
    // RequestUberTripPresenterDelegate
    void presentSearchDriverPopup() override;
    // PickCarPopupVCDelegate
    void didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>& model) override;
    // SearchDriverPopupVCDelegate
    void cancelSearch() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void setNextEnabled(bool enabled);
    void putMarker(bool pickup, const Location& at);
    void fitBothPoints();
    void drawRoute(const QString& encodedPath);
    void routeFound(const Legs& leg, const std::optional<QString>& encodedPath);
    void routeFailed(const std::optional<QString>& message);
    void presentPicker();
    void reverseGeocodePickup();

    // prefilledTrip() returns a reference to this member, so a caller that keeps the reference
    // sees it turn empty after the clearing. Copy the value to hold on to it.
    std::optional<PrivateTripModel> prefilledModel;
    // The handles are kept so that a delayed step still pending can be cancelled.
    Clock::Handle fitTimer;
    Clock::Handle pickerTimer;
};
