#pragma once

#include "app/BaseVCWithNavItems.h"
#include "platform/mapview/MapViewDelegate.h"
#include "rides/core/DriverMainPresenterDelegate.h"

#include <QPointer>
#include <optional>

class BarButtonItem;
class CarpoolingView;
class DriverMainPresenter;
class MapView;
class QPushButton;
class SwitchView;
class VextaView;

// The captain home: the map centred on the captain, the availability switch in the
// navigation bar, the airport queue card, the carpool entry and, while the captain has
// a started trip, the button back to its ride map. Creating its presenter starts the
// captain trip loop.
class DriverHomeVC : public BaseVCWithNavItems,
                     public DriverMainPresenterDelegate,
                     private MapViewDelegate {
    Q_OBJECT
public:
    explicit DriverHomeVC(const QColor& statusColor);

    QPointer<VextaView> vextaView;
    QPointer<CarpoolingView> carpollingView;
    QPointer<MapView> mapView;
    QPointer<QPushButton> currentTripButton;
    QPointer<BarButtonItem> availableBarItem;
    QPointer<SwitchView> switchView;
    QPointer<DriverMainPresenter> presenter;
    std::optional<Location> lastUserLocation;

    void showAvailability(bool isAvailable) override;
    void centerMapOnUserLocation(const Location& location) override;
    void setCurrentTripButtonHidden(bool hidden) override;
    void showQueue(bool hasPlace, std::optional<qint64> queueNumber) override;
    void enableQueueButtons() override;

    void openTripDetails();
    void confirmExitVexta();
    void openCarpoolCreation();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void installSwitch();
    bool mapViewDidTapMyLocationButton(MapView* map) override;
};
