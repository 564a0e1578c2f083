#pragma once

#include "app/ViewControllerWithTitle.h"
#include "app/core/LoaderErrorDelegate.h"
#include "maps/core/AddAddressPresenterDelegate.h"
#include "maps/core/AddressModel.h"
#include "net/Parameters.h"
#include "platform/Clock.h"
#include "platform/Location.h"
#include "platform/mapview/MapViewDelegate.h"

#include <QPointer>
#include <functional>
#include <optional>

class AddAddressPresenter;
class Geocoder;
class LocationDelegate;
class LocationManager;
class MapCenterMark;
class MapView;
class QGraphicsOpacityEffect;
class QLabel;
class QLineEdit;
class TavroButton;

// Adds or edits a saved address: the map's centre picks the point, which is
// geocoded two seconds after the map comes to rest; a place name and details
// complete the form.
class AddAddressVC : public ViewControllerWithTitle,
                     public AddAddressPresenterDelegate,
                     private MapViewDelegate {
    Q_OBJECT
public:
    static constexpr int addressDelayMs = 2000;
    static constexpr double pointZoom = 15;

    explicit AddAddressVC(const std::optional<AddressModel>& address = std::nullopt);

    // An AddAddressVCDelegate; held weakly.
    QPointer<QObject> delegate;
    const std::optional<AddressModel> address;
    std::optional<Location> latestLocation;

    AddAddressPresenter* presenter() const { return addressPresenter; }
    LocationManager* locationManager() const { return manager; }
    MapView* mapView() const { return map; }
    QLineEdit* locationNameTextField() const { return nameField; }
    QLineEdit* addressTextField() const { return detailsField; }
    TavroButton* sendButton() const { return send; }
    QLabel* locationNameTitleLabel() const { return nameTitle; }
    QLabel* locationTitleLabel() const { return locationTitle; }
    double sendButtonAlpha() const;

    void addAddress();
    void fetchLocationAddress();

    // Checks, in order: a place name, address details, a coordinate; then the body.
    static void validateAddressForm(const AddressModel& address,
        const std::function<void(const Parameters& body)>& success,
        const std::function<void(const QString& message)>& failure);

    void addressSaved() override;
    void showApiError(const CustomAPIError& error) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupLocationCallbacks();
    void setupMap();
    void setupUI();
    void fillForm();
    void onLocationUpdate(const Location& location);
    void moveCamera(const QGeoCoordinate& point);
    void setSendReady(bool ready);
    void layoutMap();

    void mapViewWillMove(MapView* map, bool gesture) override;
    void mapViewDidChange(MapView* map, const MapCamera& camera) override;
    void mapViewIdleAt(MapView* map, const MapCamera& camera) override;
    void mapViewDidBeginDraggingMarker(MapView* map, Marker* marker) override;
    bool mapViewDidTapMyLocationButton(MapView* map) override;
    void cameraDidMove();

    LocationManager* manager;
    LocationDelegate* locationDelegate;
    Geocoder* geocoder;
    AddAddressPresenter* addressPresenter;
    MapView* map = nullptr;
    MapCenterMark* centerMark = nullptr;
    QLabel* nameTitle = nullptr;
    QLabel* locationTitle = nullptr;
    QLineEdit* nameField = nullptr;
    QLineEdit* detailsField = nullptr;
    TavroButton* send = nullptr;
    QGraphicsOpacityEffect* sendOpacity = nullptr;
    Clock::Handle addressTimer;
    // Set once the user has moved the map himself: only then may a geocoded address
    // replace details that are already there.
    bool movedByUser = false;
};
