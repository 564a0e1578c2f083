/*
 * Opens two map screens at phone size and checks the camera that results from a location fix or a
 * slider. For the first, a fix from the fake backend moves the camera, the resting point is looked
 * up at the scripted devserver, and the answer titles a marker. The second needs neither server
 * nor location, so it runs without the fixture.
 */
#include "maps/CameraTestViewController.h"
#include "maps/MapViewController.h"
#include "platform/LocationManager.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/Animations.h"
#include "tests/maps/MapServicesFixture.h"
#include "tests/support/FakeLocationBackend.h"

#include <QSlider>

namespace {

using MapScreensTest = MapServicesFixture;

TEST_F(MapScreensTest, MapViewControllerNamesTheRestingPoint)
{
    Animations::setInstant(true);
    FakeLocationBackend backend;
    backend.status = LocationBackend::authorizedWhenInUse;
    server.scriptAlways(QStringLiteral("/__services/geocoding/reverse"),
        DevReply { 200, R"({"placemarks":[{"FormattedAddressLines":["Olaya Street"]}]})" });
    MapViewController screen(Qt::white);
    screen.resize(390, 844);
    screen.view();
    EXPECT_EQ(screen.mapView()->camera().target, QGeoCoordinate(29.43, 30.43));
    EXPECT_EQ(screen.mapView()->camera().zoom, 15);
    EXPECT_TRUE(backend.running.contains(screen.locationManager()));

    backend.deliver({ Location(24.695, 46.685) });
    turn();
    EXPECT_EQ(screen.mapView()->camera().target, QGeoCoordinate(24.695, 46.685));
    // The name arrives over HTTP, so the test waits for it; a few event loop turns might not be
    // enough.
    ASSERT_TRUE(waitFor([&] {
        const QList<Marker*> markers = screen.mapView()->markers();
        return !markers.isEmpty() && !markers.last()->title.isEmpty();
    }));
    const Marker* named = screen.mapView()->markers().last();
    EXPECT_EQ(named->title, QStringLiteral("Olaya Street"));
    // The reply has one address line: the title takes it and nothing is left for the snippet.
    EXPECT_TRUE(named->snippet.isEmpty());

    backend.fail();
    turn();
    EXPECT_FALSE(backend.running.contains(screen.locationManager())) << "a failure stops it";
}

TEST(CameraTestScreen, SlidersTurnAndTiltAtZoom15)
{
    Animations::setInstant(true);
    CameraTestViewController screen;
    screen.resize(390, 844);
    screen.view();
    screen.bearingSlider()->setValue(120);
    screen.angleSlider()->setValue(30);
    const MapCamera camera = screen.mapView()->camera();
    EXPECT_EQ(camera.target, CameraTestViewController::SuadiCoordinates());
    EXPECT_EQ(camera.zoom, 15);
    EXPECT_EQ(camera.bearing, 120);
    EXPECT_EQ(camera.viewingAngle, 30);
}

} // namespace
