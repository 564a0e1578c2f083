// Rides: the fare picker, the ride request, the driver search and the live ride map.
#include "tests/gallery/Gallery.h"

#include "app/core/UpdateTripForHub.h"
#include "cars/PickCarPopupVC.h"
#include "cars/core/PickCarPopupPresenter.h"
#include "devserver/DevRidesRoad.h"
#include "devserver/DevServer.h"
#include "devserver/DevState.h"
#include "platform/AppConfig.h"
#include "platform/mapview/MapView.h"
#include "prebook/core/PreboookingRequestModel.h"
#include "rides/NoResultTableViewCell.h"
#include "rides/RequestUberTripVC.h"
#include "rides/RouteLine.h"
#include "rides/SearchDriverPopupVC.h"
#include "rides/SearchDriverTableViewCell.h"
#include "rides/TrackDriverOnGoogleMapsVC.h"
#include "rides/TrackingMapViewController.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberMapVC.h"
#include "rides/UberPassengerPopupVC.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/LocalMapServices.h"
#include "tests/support/shell/RideOffers.h"

#include <QJsonDocument>
#include <QListWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const Location olaya(24.6950, 46.6850);
const Location malqa(24.7743, 46.6386);

void useLocalServices(GalleryContext& gallery)
{
    useLocalMapServices(QStringLiteral("http://localhost:%1").arg(gallery.server().port()));
}

PrivateTripModel olayaToMalqa()
{
    PrivateTripModel link;
    link.sourceLat = olaya.coordinate.latitude();
    link.sourceLang = olaya.coordinate.longitude();
    link.destinationLat = malqa.coordinate.latitude();
    link.destinationLang = malqa.coordinate.longitude();
    link.sourceCaption = QStringLiteral("Olaya, Riyadh");
    link.destinationCaption = QStringLiteral("Al Malqa, Riyadh");
    link.consumerId.reset();
    return link;
}

// Sara's instant offer posted on the server; its id.
qint64 postOffer(GalleryContext& gallery)
{
    return RideOffers::post(gallery.server(), 1,
        RideOffers::instant(olaya, QStringLiteral("Olaya, Riyadh"), malqa,
            QStringLiteral("Al Malqa, Riyadh"), 32.5, 28.26, true));
}

// The captain's side as his own fix would draw it: him 2 km north of the pickup.
void showCaptainOnMap(UberMapVC* map)
{
    const Location captain(olaya.coordinate.latitude() + 0.018, olaya.coordinate.longitude());
    map->updateSourceMarker(captain, QStringLiteral("Driver"), QStringLiteral("driver_pin"));
    map->updateDestinationMarker(olaya, QStringLiteral("Destination"), QStringLiteral("user_pin"));
    EXPECT_TRUE(drainEvents());
    map->mapView->moveCamera(captain.coordinate, olaya.coordinate, 60);
}

// A live ride map on a ride the simulated captain took (passenger) or Fahad took (captain).
UberMapVC* rideMap(GalleryContext& gallery, bool captain, qint64* tripOut = nullptr)
{
    useLocalServices(gallery);
    const qint64 trip = postOffer(gallery);
    DevServer& server = gallery.server();
    if (captain)
        server.rides().assign(trip, 2);
    else
        server.rides().accept(trip);
    if (tripOut)
        *tripOut = trip;
    gallery.signIn(captain ? 2 : 1, captain);
    const QJsonObject raw = *server.state().trips.trip(trip);
    return new UberMapVC(
        TripDetailsCodableModel::fromJson(captain ? raw : DevTrips::passengerView(raw, 1)).value(),
        captain);
}

void applyStatus(UberMapVC* map, GalleryContext& gallery, qint64 trip, qint64 status)
{
    const QJsonObject record = *gallery.server().state().trips.trip(trip);
    QJsonObject update { { "TripId", trip }, { "TripStatusId", status } };
    for (const char* key : { "IsDriverArrived", "ArrivedDate", "TripCostCalculatorResponse" })
        if (record.contains(key))
            update.insert(key, record.value(key));
    map->presenter->handleTripUpdate(*UpdateTripForHub::fromJson(update));
    EXPECT_TRUE(drainEvents());
}

QWidget* rowPage(QWidget* row)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 120, 16, 16);
    layout->addWidget(row);
    layout->addStretch(1);
    return page;
}

} // namespace

TAVRO_GALLERY({ "RequestUberTripVC_route",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        useLocalServices(gallery);
        return new RequestUberTripVC(std::nullopt, olayaToMalqa(), std::nullopt);
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<RequestUberTripVC*>(made);
        EXPECT_TRUE(waitFor([screen] { return screen->googleLegs.has_value(); }, 3000));
        // The clock stands still here: the fit due half a second after the route, at once.
        screen->mapView->moveCamera(olaya.coordinate, malqa.coordinate, 40);
    } });

TAVRO_GALLERY({ "PickCarPopupVC_discount",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        useLocalServices(gallery);
        return new RequestUberTripVC(std::nullopt, olayaToMalqa(), std::nullopt);
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<RequestUberTripVC*>(made);
        EXPECT_TRUE(waitFor([screen] { return screen->googleLegs.has_value(); }, 3000));
        auto* picker = new PickCarPopupVC(screen->requestModel);
        screen->present(picker, false);
        EXPECT_TRUE(waitFor([picker] { return picker->carTableView->count() == 3; }, 3000));
        CouponModel coupon;
        coupon.coupon = QStringLiteral("TAVRO10");
        picker->didChoosePaymentType(TripPaymentTypes::cash, coupon);
        EXPECT_TRUE(waitFor(
            [picker] { return picker->presenter->carCategories.value(0).hasDiscount == true; },
            3000));
        EXPECT_TRUE(drainEvents());
        picker->carTableView->setCurrentRow(0);
    } });

TAVRO_GALLERY({ "PickCarPopupVC_empty", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   gallery.server().scriptNext(QStringLiteral("GetPricingPlansWithEstimateCost"),
                       DevServer::modelReply(QJsonArray {}));
                   auto model = std::make_shared<PreboookingRequestModel>(TripTypes::privateTrip);
                   model->setLocation(olaya.coordinate, false, QStringLiteral("Olaya"));
                   model->distance = 9;
                   return new PickCarPopupVC(model);
               } });

TAVRO_GALLERY({ "SearchDriverPopupVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new SearchDriverPopupVC;
               } });

TAVRO_GALLERY({ "SearchDriverTableViewCell",
    [](GalleryContext&) { return rowPage(new SearchDriverTableViewCell); } });

TAVRO_GALLERY({ "NoResultTableViewCell",
    [](GalleryContext&) { return rowPage(new NoResultTableViewCell); } });

TAVRO_GALLERY({ "UberMapVC_passenger_pending",
    [](GalleryContext& gallery) { return rideMap(gallery, false); },
    [](QWidget* made, GalleryContext&) {
        auto* map = qobject_cast<UberMapVC*>(made);
        EXPECT_TRUE(waitFor([map] { return map->oldPolyLine != nullptr; }, 3000));
        EXPECT_TRUE(drainEvents());
    } });

TAVRO_GALLERY({ "UberMapVC_passenger_arrived",
    [](GalleryContext& gallery) {
        qint64 trip = 0;
        UberMapVC* map = rideMap(gallery, false, &trip);
        map->setProperty("trip", trip);
        return map;
    },
    [](QWidget* made, GalleryContext& gallery) {
        auto* map = qobject_cast<UberMapVC*>(made);
        const qint64 trip = map->property("trip").toLongLong();
        EXPECT_TRUE(waitFor([map] { return map->oldPolyLine != nullptr; }, 3000));
        for (int i = 0; i < DevRidesRoad::pickupSteps; ++i)
            gallery.server().rides().step(trip);
        applyStatus(map, gallery, trip, 1);
    } });

TAVRO_GALLERY(
    { "UberMapVC_captain_pending", [](GalleryContext& gallery) { return rideMap(gallery, true); },
        [](QWidget* made, GalleryContext&) {
            auto* map = qobject_cast<UberMapVC*>(made);
            showCaptainOnMap(map);
            map->updateRouteInfo(1, 2, 4.5);
            EXPECT_TRUE(drainEvents());
        } });

TAVRO_GALLERY({ "UberMapVC_captain_waiting",
    [](GalleryContext& gallery) {
        qint64 trip = 0;
        UberMapVC* map = rideMap(gallery, true, &trip);
        map->setProperty("trip", trip);
        return map;
    },
    [](QWidget* made, GalleryContext& gallery) {
        auto* map = qobject_cast<UberMapVC*>(made);
        const qint64 trip = map->property("trip").toLongLong();
        gallery.server().rides().arrive(trip);
        applyStatus(map, gallery, trip, 1);
        showCaptainOnMap(map);
    } });

TAVRO_GALLERY({ "UberMapVC_captain_started",
    [](GalleryContext& gallery) {
        qint64 trip = 0;
        UberMapVC* map = rideMap(gallery, true, &trip);
        map->setProperty("trip", trip);
        return map;
    },
    [](QWidget* made, GalleryContext& gallery) {
        auto* map = qobject_cast<UberMapVC*>(made);
        const qint64 trip = map->property("trip").toLongLong();
        gallery.server().rides().arrive(trip);
        gallery.server().rides().start(trip);
        applyStatus(map, gallery, trip, 2);
        showCaptainOnMap(map);
    } });

TAVRO_GALLERY({ "UberMapVC_bill",
    [](GalleryContext& gallery) {
        qint64 trip = 0;
        UberMapVC* map = rideMap(gallery, false, &trip);
        map->setProperty("trip", trip);
        return map;
    },
    [](QWidget* made, GalleryContext& gallery) {
        auto* map = qobject_cast<UberMapVC*>(made);
        const qint64 trip = map->property("trip").toLongLong();
        gallery.server().rides().arrive(trip);
        gallery.server().rides().start(trip);
        gallery.server().rides().finish(trip);
        applyStatus(map, gallery, trip, 3);
    } });

TAVRO_GALLERY({ "TrackingMapViewController",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        useLocalServices(gallery);
        gallery.server().scriptNext(QStringLiteral("GetCurrentLocationForDriver"),
            DevServer::modelReply(
                QJsonObject { { "CurrentLatitude", 24.7136 }, { "CurrentLongitude", 46.6753 } }));
        auto* screen = new TrackingMapViewController;
        screen->passengerLocation = olaya;
        screen->tripId = 77;
        screen->driverId = 3;
        return screen;
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<TrackingMapViewController*>(made);
        EXPECT_TRUE(waitFor([screen] { return screen->oldPolyLine != nullptr; }, 3000));
    } });

TAVRO_GALLERY(
    { "TrackDriverOnGoogleMapsVC", [](GalleryContext&) { return new TrackDriverOnGoogleMapsVC; } });
