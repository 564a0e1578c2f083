/*
 * Runs the map location picker above a form on a navigation stack, against a scripted map server,
 * a fake location backend and a manual clock. A test opens the picker through Helper, waits until
 * an address is shown, then moves the map or confirms, and reads the outcome from the form's
 * reports and the top screen. Two kinds of time are at work: the picker's own delays pass only
 * with clock.advance(), while server replies take real time and need waitFor or waitIdle. A step
 * that triggers a lookup therefore advances the clock first and waits for the server afterwards.
 */
#include "maps/AddTripMapViewController.h"
#include "app/Helper.h"
#include "maps/MapsScreens.h"
#include "maps/core/ChooseLocationFromMapDelegate.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/LocationManager.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/maps/MapServicesFixture.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/ManualClock.h"
#include "ui/Localization.h"
#include "ui/TavroButton.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// What follows this prefix in a request path is the point, longitude first, and ".json".
const QString mapboxPrefix = QStringLiteral("/__services/mapbox/geocoding/v5/mapbox.places/");

// The trip form under the picker.
class FormScreen : public ViewController, public ChooseLocationFromMapDelegate {
public:
    QStringList reports;
    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override
    {
        // Latitude comes first here, the reverse of the request path. Type and address go into one
        // arg() call, which fills both places in a single pass, so a "%4" inside an address would
        // not be taken for a placeholder.
        reports << QStringLiteral("%1,%2 %3 %4")
                       .arg(location.coordinate.latitude())
                       .arg(location.coordinate.longitude())
                       .arg(type == LocationType::pickup ? "pickup" : "dropOff", address);
    }
};

struct PickerTest : MapServicesFixture {
    ManualClock clock;
    FakeLocationBackend backend;
    std::unique_ptr<Window> window;
    NavigationController* nav = nullptr;
    FormScreen* form = nullptr;

    void SetUp() override
    {
        // The base fixture goes first because the tests need its server. The shared location
        // helper is reset after the backend has its status, so no state of an earlier test reaches
        // the picker.
        MapServicesFixture::SetUp();
        clock.installAsShared();
        Animations::setInstant(true);
        MapsScreens::install();
        backend.status = LocationBackend::authorizedWhenInUse;
        LocationManagerHelper::shared().reset();
        window = std::make_unique<Window>();
        form = new FormScreen;
        // The form is the root of the stack, so finding it on top later means that the picker has
        // been popped.
        nav = new NavigationController(form);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // Taken down in the opposite order: the screens go before the shared helper and the server
        // fixture they work with.
        window.reset();
        LocationManagerHelper::shared().reset();
        MapServicesFixture::TearDown();
    }

    AddTripMapViewController* open(std::optional<Location> point,
        LocationType type = LocationType::pickup, bool detecting = false)
    {
        Helper::openMapLocationPicker(point, type, detecting, nav);
        // The cast gives null when some other screen is on top, so check the result before using
        // it.
        return qobject_cast<AddTripMapViewController*>(nav->topViewController());
    }
    int mapboxRequests() const
    {
        // The server's list is read afresh on each call, so waitFor can poll this. Other requests
        // to the same server are not counted.
        int n = 0;
        for (const DevRequest& r : server.requests())
            n += r.path.startsWith(mapboxPrefix);
        return n;
    }
    QString lastMapboxPoint() const
    {
        QString last;
        for (const DevRequest& r : server.requests()) {
            // Cuts the prefix and the five characters of ".json", so "46.685,24.695.json" becomes
            // "46.685,24.695". The result is empty while no lookup has been made.
            if (r.path.startsWith(mapboxPrefix))
                last = r.path.mid(mapboxPrefix.size()).chopped(5);
        }
        return last;
    }
    static void rest(AddTripMapViewController* picker, const QGeoCoordinate& at)
    {
        // The move alone does not start the lookup. turn() lets the picker notice that the camera
        // has stopped, and its two-second wait then runs on the manual clock.
        picker->mapView()->moveCamera(MapCamera(at, 16));
        turn();
    }
    static bool ready(AddTripMapViewController* picker)
    {
        // Waiting is shown in several places, and all of them must have returned to normal. The
        // address text is not looked at, so a lookup that found nothing also counts as ready.
        return !picker->isWaiting() && picker->doneButton()->isEnabled()
            && picker->doneButtonAlpha() == 1.0 && !picker->addressLabel()->isHidden();
    }
};

TEST_F(PickerTest, TitlesForEachTripEnd)
{
    for (const auto& [type, title] : { std::pair { LocationType::pickup, "Confirm Pickup" },
             std::pair { LocationType::dropOff, "Add dropoff" } }) {
        AddTripMapViewController* picker = open(Location(24.695, 46.685), type);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->title(), L(QString::fromLatin1(title)));
        EXPECT_EQ(picker->doneButton()->text(), L(QString::fromLatin1(title)));
        EXPECT_EQ(picker->mapView()->minZoom(), 10);
        EXPECT_EQ(picker->mapView()->maxZoom(), 20);
        EXPECT_FALSE(picker->mapView()->settings.allowScrollGesturesDuringRotateOrZoom);
        // Each pass has to leave the form on top, or the next picker would be opened above this
        // one.
        nav->popViewController(false);
    }
}

TEST_F(PickerTest, OpenedWithAPointThenRestsMovesAndConfirm)
{
    AddTripMapViewController* picker = open(Location(24.695, 46.685));
    ASSERT_TRUE(picker);
    // A point given at opening is looked up without the two-second wait, so the first address
    // arrives before the clock has moved at all.
    EXPECT_TRUE(picker->isWaiting());
    ASSERT_TRUE(waitFor([&] { return ready(picker); }));
    EXPECT_EQ(mapboxRequests(), 1) << "one request at once";
    EXPECT_EQ(lastMapboxPoint(), QStringLiteral("46.685,24.695"));
    EXPECT_EQ(picker->addressLabel()->text(),
        QStringLiteral("العليا, الرياض، منطقة الرياض، المملكة العربية السعودية"));
    // The zoom hangs on the manual clock, so it has not happened yet, however long the wait for
    // the server took.
    EXPECT_NE(picker->mapView()->camera().zoom, 18);
    clock.advance(100);
    EXPECT_EQ(picker->mapView()->camera().zoom, 18) << "zoom 18 a tenth of a second later";
    EXPECT_EQ(picker->mapView()->camera().target, QGeoCoordinate(24.695, 46.685));
    turn();
    // The camera came to rest: waiting, and the lookup two seconds later.
    EXPECT_TRUE(picker->isWaiting());
    EXPECT_FALSE(picker->doneButton()->isEnabled());
    EXPECT_EQ(picker->doneButtonAlpha(), 0.5);
    // 1999 and then 1 pins the delay to exactly 2000 milliseconds: nothing is sent one millisecond
    // early.
    clock.advance(1999);
    EXPECT_EQ(mapboxRequests(), 1);
    clock.advance(1);
    // The clock releases the lookup, but the request still has to reach the server in real time.
    EXPECT_TRUE(waitFor([&] { return mapboxRequests() == 2; }));
    ASSERT_TRUE(waitFor([&] { return ready(picker); }));

    // A rest, then a move within two seconds: no request, ready with the old address.
    const QString oldAddress = picker->addressLabel()->text();
    rest(picker, QGeoCoordinate(21.52, 39.165));
    EXPECT_TRUE(picker->isWaiting());
    clock.advance(1500);
    // A drag with the left button held, sent straight to the map view 500 milliseconds before the
    // pending lookup is due.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 160), QPointF(150, 160), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picker->mapView(), &press);
    QCoreApplication::sendEvent(picker->mapView(), &move);
    EXPECT_TRUE(ready(picker));
    EXPECT_EQ(picker->addressLabel()->text(), oldAddress);
    clock.advance(5000);
    // Waiting for the server to go idle gives a request already on its way time to be counted, so
    // the unchanged number means something.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(mapboxRequests(), 2) << "the move cancelled the lookup";

    // Confirm reports the point whose address is shown, and pops at once.
    picker->doneTapped();
    // The map has moved on to 21.52,39.165 and been dragged since, but the report keeps the point
    // that belongs to the address on screen.
    EXPECT_EQ(form->reports, QStringList { QStringLiteral("24.695,46.685 pickup ") + oldAddress });
    EXPECT_EQ(nav->topViewController(), form);
}

TEST_F(PickerTest, ALateAnswerForAnOlderPointChangesNothing)
{
    AddTripMapViewController* picker = open(Location(24.695, 46.685), LocationType::dropOff);
    ASSERT_TRUE(waitFor([&] { return ready(picker); }));
    // Applies the delayed zoom; the camera then comes to rest and starts the two-second wait that
    // the next advance completes.
    clock.advance(100);
    turn();
    const QString first = picker->addressLabel()->text();
    // The lookup for the camera's rest answers late; meanwhile the map rests in Jeddah.
    server.scriptNext(mapboxPrefix + QStringLiteral("46.685,24.695.json"),
        DevReply { 200, R"({"features":[{"text_ar":"LATE"}]})", {}, 400 });
    clock.advance(2000);
    // The map may move only after this request has been received; otherwise the move would cancel
    // the lookup and no late answer would exist.
    ASSERT_TRUE(waitFor([&] { return mapboxRequests() == 2; }));
    rest(picker, QGeoCoordinate(21.52, 39.165));
    // Lets the late answer arrive before the checks, so they show that it was ignored and not
    // merely still on its way.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(picker->isWaiting()) << "the old answer is not this point's";
    EXPECT_EQ(picker->addressLabel()->text(), first);
    clock.advance(2000);
    ASSERT_TRUE(waitFor([&] { return ready(picker); }));
    EXPECT_EQ(picker->addressLabel()->text(),
        QStringLiteral("الحمراء, جدة، منطقة مكة المكرمة، المملكة العربية السعودية"));
    picker->doneTapped();
    ASSERT_EQ(form->reports.size(), 1);
    EXPECT_TRUE(form->reports[0].startsWith("21.52,39.165 dropOff الحمراء"));
}

TEST_F(PickerTest, AnEmptyAddressConfirmsNothing)
{
    // Scripted for every request, so a repeated lookup of this point finds nothing either.
    server.scriptAlways(mapboxPrefix + QStringLiteral("46.685,24.695.json"),
        DevReply { 200, R"({"features":[]})" });
    AddTripMapViewController* picker = open(Location(24.695, 46.685));
    ASSERT_TRUE(waitFor([&] { return ready(picker); }));
    EXPECT_TRUE(picker->addressLabel()->text().isEmpty());
    // The button is enabled, yet a tap with an empty address neither reports to the form nor
    // closes the picker.
    picker->doneTapped();
    EXPECT_TRUE(form->reports.isEmpty());
    EXPECT_EQ(nav->topViewController(), picker);
}

TEST_F(PickerTest, WithoutAPointServicesOffOrPermissionRefused)
{
    backend.services = false;
    open(std::nullopt);
    turn();
    // The alert is presented on the navigation controller, so it stays up although the picker
    // below it is already gone.
    auto* alert = qobject_cast<AlertController*>(nav->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Warning"));
    EXPECT_EQ(alert->message(), QStringLiteral("Location is Turned off"));
    EXPECT_EQ(nav->topViewController(), form) << "popped at once";
    // Closing this alert must not pop again. In the refused case below, the picker stays under its
    // alert and the OK is what pops it.
    alert->triggerAction(0);
    EXPECT_EQ(nav->topViewController(), form);

    backend.services = true;
    backend.status = LocationBackend::denied;
    AddTripMapViewController* picker = open(std::nullopt);
    turn();
    alert = qobject_cast<AlertController*>(nav->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(
        alert->message(), QStringLiteral("Google Maps needs your permission to detect location"));
    EXPECT_EQ(nav->topViewController(), picker);
    alert->triggerAction(0);
    EXPECT_EQ(nav->topViewController(), form) << "OK pops";
}

TEST_F(PickerTest, DetectingTheDevicePositionWithItsOwnManager)
{
    AddTripMapViewController* picker = open(std::nullopt, LocationType::pickup, true);
    turn();
    // The picker runs its own location manager, so the check asks for that one and not for just
    // any running manager.
    ASSERT_TRUE(backend.running.contains(picker->locationManager()));
    EXPECT_EQ(backend.starts.last().distanceFilter, 50);
    EXPECT_TRUE(picker->mapView()->isMyLocationEnabled());
    // Two positions arrive in one batch, and the last one wins: the place mark and the lookup use
    // 24.695,46.685, not 24.69,46.68.
    backend.deliver({ Location(24.69, 46.68), Location(24.695, 46.685) });
    turn();
    EXPECT_FALSE(backend.running.contains(picker->locationManager())) << "stopped after its fix";
    ASSERT_TRUE(picker->placeMark);
    EXPECT_EQ(picker->placeMark->coordinate, QGeoCoordinate(24.695, 46.685));
    ASSERT_TRUE(waitFor([&] { return ready(picker); }));
    EXPECT_EQ(lastMapboxPoint(), QStringLiteral("46.685,24.695"));

    // Without the flag the screen waits for the map instead.
    nav->popViewController(false);
    AddTripMapViewController* plain = open(std::nullopt);
    turn();
    // Permission is granted here as well, so the missing flag alone keeps the manager from
    // starting.
    EXPECT_FALSE(backend.running.contains(plain->locationManager()));
}

} // namespace
