#pragma once

#include "app/ViewControllerWithTitle.h"
#include "platform/Clock.h"
#include "rides/UberMapPresenterDelegate.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"
#include "trips/core/TripBillPopupVCDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/DonePopupVCDelegate.h"

#include <QMargins>
#include <QPointer>
#include <functional>
#include <memory>

class MapView;
class Marker;
class RouteLine;
class UberDriverPopupVC;
class UberMapPresenter;
class UberPassengerPopupVC;
struct UpdateTripForHub;

// The live ride map of the captain or the passenger: the captain's marker, the end of
// the current leg and the route between them, with the side's bottom panel. It carries
// out what its presenter asks and forwards the panel's taps to it.
class UberMapVC : public ViewControllerWithTitle,
                  public UberMapPresenterDelegate,
                  public TripBillPopupVCDelegate,
                  public RateDriverPopupVCRateDelegate,
                  public DonePopupVCDelegate {
    Q_OBJECT
public:
    static constexpr int markerMoveMs = 5000;
    static constexpr double markerZoom = 17;
    static constexpr double fitPadding = 50;
    static constexpr int routeFitDelayMs = 500;

    UberMapVC(const TripDetailsCodableModel& trip, bool isDriver);
    ~UberMapVC() override;

    const TripDetailsCodableModel& trip() const { return tripRecord; }
    bool isDriver() const { return isCurrentUserDriver; }

    MapView* mapView = nullptr;
    QPointer<Marker> sourceMarker;
    QPointer<Marker> destinationMarker;
    QPointer<RouteLine> oldPolyLine;
    QPointer<UberDriverPopupVC> popupVC;
    QPointer<UberPassengerPopupVC> passengerPopupVC;
    const bool isCurrentUserDriver;
    std::unique_ptr<UberMapPresenter> presenter;
    bool isBoundDestinationMarkersToMap = false;
    // Another screen was pushed over the ride while it ran.
    bool coveredOnStack = false;

    // The margins of the map that the navigation bar and the side's bottom panel cover
    // (the panel where its slide ends).
    QMargins coveredMargins();

    // The rotation of a marker moving between two points on the flat plane.
    static double bearing(const QGeoCoordinate& from, const QGeoCoordinate& to);

    // UberMapPresenterDelegate
    void setScreenTitle(const QString& title) override;
    void openChat(const ChatPartner& partner) override;
    void showCaptainLayout() override;
    void showPassengerLayout() override;
    void refreshPopup() override;
    void updateRouteInfo(qint64 status, double distanceKm, double minutes) override;
    void updateSourceMarker(
        const Location& location, const QString& title, const QString& icon) override;
    void updateDestinationMarker(
        const Location& location, const QString& title, const QString& icon) override;
    void clearRoute() override;
    void drawRoute(const QString& points, const Location& from, const Location& to) override;
    void enableTripActionButton() override;
    void showBill(const QList<PriceModel>& rows) override;
    void popToRoot() override;
    ViewController* screen() override { return this; }

    // TripBillPopupVCDelegate, RateDriverPopupVCRateDelegate, DonePopupVCDelegate
    void tripBillDidTapRate() override;
    void didSubmitRating() override;
    void didTapOutsidePopup() override;
    void didTapDoneButton(DoneTypes type) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    UberPassengerPopupVC* captainPanel();
    UberDriverPopupVC* passengerPanel();
    void moveSourceMarker(const Location& location, const QString& title, const QString& icon);
    void placeDestinationMarker(
        const Location& location, const QString& title, const QString& icon);
    // The camera's fits are made over what the user sees of the map.
    void fitToUncoveredMap();

    TripDetailsCodableModel tripRecord;
    // Shown at the first appearance: the panel slides to the bottom of the screen's
    // final size.
    void showPanel(ViewController* panel);

    Clock::Handle routeFitTimer;
    QPointer<ViewController> panelToShow;
};
