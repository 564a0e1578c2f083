/*
 * Runs the address list and the address form inside a window with a navigation stack, using a
 * local server for the API and reverse geocoding, a fake location source and a clock moved by
 * hand. A tap, a map move or a location fix goes in, and the tests then look at the top screen,
 * its labels and the requests received. The form's fixture builds on the list's, because the form
 * is opened from the list and returns to it after a save. Queued events are let through by turn(),
 * server replies are awaited with waitFor or waitIdle, and timed steps need clock.advance.
 */
#include "app/Helper.h"
#include "maps/AddAddressVC.h"
#include "maps/AddressesPresenter.h"
#include "maps/AddressesVC.h"
#include "maps/core/AddAddressPresenter.h"
#include "platform/LocationManager.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewTag.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/AppColors.h"
#include "ui/RefreshControl.h"
#include "ui/TavroButton.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Used both to script geocoder replies and to count lookups. It has to agree with the geocodingUrl
// set in SetUp, followed by "/reverse".
const QString geocoderPath = QStringLiteral("/__services/geocoding/reverse");

struct AddressScreensTest : AppDelegateFixture {
    FakeLocationBackend backend;
    std::unique_ptr<Window> window;
    // Null until openList() has run, as is the list pointer. Nothing in this fixture deletes
    // either of them directly.
    NavigationController* nav = nullptr;
    AddressesVC* list = nullptr;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        AppConfig config = AppConfig::current();
        // Built from the server's origin, so it comes after the base SetUp, and it is in place
        // before a screen is created.
        config.set(
            AppConfig::geocodingUrl, server.origin() + QStringLiteral("/__services/geocoding"));
        AppConfig::setCurrent(config);
        backend.status = LocationBackend::authorizedWhenInUse;
        storeSession(1, UserType::passenger);
        Helper::requestKey();
    }
    void TearDown() override
    {
        // The window goes first, so that it does not outlive what the base fixture has set up.
        window.reset();
        AppDelegateFixture::TearDown();
    }
    void openList()
    {
        window = std::make_unique<Window>();
        list = new AddressesVC(QStringLiteral("saved_places"), AppColors::main());
        nav = new NavigationController(list);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // The page becomes 1 when the first load is done, so the rows can be read after this. A
        // failed assertion here leaves only openList(), not the test that called it.
        ASSERT_TRUE(waitFor([&] { return list->presenter()->page == 1; }));
    }
    // Null when the list presents nothing, and also when it presents something other than an
    // alert.
    AlertController* alert() const
    {
        return qobject_cast<AlertController*>(list->presentedViewController());
    }
    // Three passes, because handling one event may post another that a single pass would leave
    // behind. It does not wait for a server reply.
    static void turn()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(AddressScreensTest, TheListDeletesAfterConfirmation)
{
    openList();
    ASSERT_EQ(list->moreTableView()->count(), 3);
    AddressTableViewCell* second = list->cellAt(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->addressTitleLabel()->text(), QStringLiteral("Work"));
    EXPECT_FALSE(second->editButton()->isHidden());

    ASSERT_TRUE(UserTaps::tap(second->deleteButton()));
    turn();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Delete address"));
    ASSERT_EQ(alert()->actions().size(), 2);
    EXPECT_EQ(alert()->actions()[0].title(), QStringLiteral("Confirm"));
    EXPECT_EQ(alert()->actions()[1].title(), QStringLiteral("Cancel"));
    // Actions are triggered by their position, in the order checked just above: 0 confirms and 1
    // cancels.
    alert()->triggerAction(1);
    // Gives a delete request time to arrive before its absence is checked.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(list->moreTableView()->count(), 3) << "cancel changes nothing";
    EXPECT_TRUE(server.requestsTo("/api/deleteUserAddress").isEmpty());

    ASSERT_TRUE(UserTaps::tap(list->cellAt(1)->deleteButton()));
    turn();
    alert()->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return list->moreTableView()->count() == 2; }));
    EXPECT_EQ(server.requestsTo("/api/deleteUserAddress").last().query, "Id=302");

    // Row 0 is looked up anew in each round, because the row below it moves up after a delete: the
    // count goes from 2 to 1, then from 1 to 0.
    for (int left = 2; left > 0; --left) {
        ASSERT_TRUE(UserTaps::tap(list->cellAt(0)->deleteButton()));
        turn();
        alert()->triggerAction(0);
        ASSERT_TRUE(waitFor([&] { return list->moreTableView()->count() == left - 1; }));
    }
    turn();
    EXPECT_TRUE(viewWithTag(list->moreTableView(), 111)) << "the NoAddresses empty state";

    // A row without an id cannot be deleted.
    AddressModel noId;
    noId.title = QStringLiteral("Draft");
    list->presenter()->setAddresses({ noId });
    server.clearRequests();
    ASSERT_TRUE(UserTaps::tap(list->cellAt(0)->deleteButton()));
    turn();
    // The alert is offered for such a row too; it is only after Confirm that no request goes out
    // and the row stays.
    alert()->triggerAction(0);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo("/api/deleteUserAddress").isEmpty());
    EXPECT_EQ(list->moreTableView()->count(), 1);
}

TEST_F(AddressScreensTest, RefreshAndASaveReload)
{
    openList();
    RefreshControl::of(list->moreTableView())->pull();
    // The first request came from openList(), so the pull accounts for the second.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("/api/getUserAddresses").size() == 2; }));
    ASSERT_TRUE(
        waitFor([&] { return !RefreshControl::of(list->moreTableView())->isRefreshing(); }));
    // The rows come back with the reloaded list, a turn after the refresh ends.
    ASSERT_TRUE(waitFor([&] { return list->cellAt(0) != nullptr; }));

    ASSERT_TRUE(UserTaps::tap(list->cellAt(0)->editButton()));
    auto* editor = qobject_cast<AddAddressVC*>(nav->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), QStringLiteral("Edit address"));
    EXPECT_EQ(editor->sendButton()->text(), QStringLiteral("Save changes"));
    EXPECT_EQ(editor->addressTextField()->text(), QStringLiteral("Building 12, Olaya Street"));
    // Advancing by zero lets no time pass, so the form's two-second wait before a lookup does not
    // end here and the address field keeps its text.
    clock.advance(0);
    turn();
    editor->locationNameTextField()->setText(QStringLiteral("Home sweet home"));
    editor->addAddress();
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == list; })) << "a save pops";
    // The pop comes before the reloaded rows, and cellAt(0) can be null in between, hence the null
    // check inside the wait.
    ASSERT_TRUE(waitFor([&] {
        return list->cellAt(0) && list->cellAt(0)->addressTitleLabel()->text() == "Home sweet home";
    }));
    const QJsonObject body
        = QJsonDocument::fromJson(server.requestsTo("/api/addOrUpdateUserAddress").last().body)
              .object();
    // The id and the untouched address travel along with the new name, so the save changes record
    // 301 and keeps its details.
    EXPECT_EQ(body.value("id"), QJsonValue(301));
    EXPECT_EQ(body.value("isEnabled"), QJsonValue(true));
    EXPECT_EQ(body.value("address"), QJsonValue("Building 12, Olaya Street"));

    ASSERT_TRUE(UserTaps::tap(list->addAddressButton()));
    // Adding opens the same class of screen as editing; the title and the button text tell the two
    // apart.
    auto* adding = qobject_cast<AddAddressVC*>(nav->topViewController());
    ASSERT_TRUE(adding);
    EXPECT_EQ(adding->title(), QStringLiteral("Add address"));
    EXPECT_EQ(adding->sendButton()->text(), QStringLiteral("Add"));
}

// The check runs without a screen and answers through one of two callbacks: the request body when
// the form is complete, or the message of the first check that fails. The order is name, details,
// then point.
TEST(AddressForm, ChecksInOrder)
{
    struct Case {
        std::optional<QString> title;
        std::optional<QString> details;
        bool point;
        QString expected;
    };
    // Rows that fail several checks pin the order: the first lacks everything and hears only about
    // the name, the third lacks details and point and hears only about the details. Text made of
    // spaces, tabs or line breaks counts as empty.
    const QList<Case> cases {
        { std::nullopt, std::nullopt, false, "Please enter the place name" },
        { QStringLiteral(" \n\t"), QStringLiteral("x"), true, "Please enter the place name" },
        { QStringLiteral("Home"), QStringLiteral("  "), false, "Please enter the address details" },
        { QStringLiteral("Home"), QStringLiteral("Olaya"), false, "Enter " },
        { QStringLiteral("Home"), QStringLiteral("Olaya"), true, "body" },
    };
    for (const Case& c : cases) {
        AddressModel a;
        a.title = c.title;
        a.address = c.details;
        // Both coordinates are set together or not at all.
        if (c.point) {
            a.latitude = 24.7;
            a.longitude = 46.6;
        }
        QString heard;
        AddAddressVC::validateAddressForm(
            a,
            [&](const Parameters& body) {
                // The model above never sets isEnabled, but the body must have it true; "?" would
                // show a body that does not.
                heard = body.value("isEnabled").toBool() ? "body" : "?";
            },
            [&](const QString& m) { heard = m; });
        EXPECT_EQ(heard, c.expected);
    }
}

struct AddScreenTest : AddressScreensTest {
    AddAddressVC* editor = nullptr;
    // With an address it takes the list's edit route, without one the add route. The editor is
    // null if the top screen is not the form, so tests check it before they go on.
    void open(const std::optional<AddressModel>& address)
    {
        openList();
        if (address)
            list->editAddress(*address);
        else
            list->selectAddress();
        editor = qobject_cast<AddAddressVC*>(nav->topViewController());
    }
    // A camera move made by code, where drag() makes one by mouse. The edit test depends on the
    // difference: saved details outlast the form's own move but not a drag.
    void rest(const QGeoCoordinate& at)
    {
        editor->mapView()->moveCamera(MapCamera(at, 16));
        turn();
    }
    void drag()
    {
        MapView* map = editor->mapView();
        // Press at (100, 100), move to (140, 150) with the button held, then release: a drag of 40
        // by 50. The release carries NoButton because Qt lists there the buttons still down after
        // the event.
        for (auto [type, at, buttons] :
            { std::tuple { QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton },
                std::tuple { QEvent::MouseMove, QPointF(140, 150), Qt::LeftButton },
                std::tuple { QEvent::MouseButtonRelease, QPointF(140, 150), Qt::NoButton } }) {
            QMouseEvent event(
                type, at, map->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(map, &event);
        }
        turn();
    }
};

TEST_F(AddScreenTest, RestsGeocodeAfterTwoSecondsAndOnlyTheirOwnPoint)
{
    open(std::nullopt);
    ASSERT_TRUE(editor);
    rest(QGeoCoordinate(24.695, 46.685));
    // The point has no address yet, so the button stays disabled at half opacity until the lookup
    // has answered.
    EXPECT_FALSE(editor->sendButton()->isEnabled());
    EXPECT_EQ(editor->sendButtonAlpha(), 0.5);
    clock.advance(1500);
    rest(QGeoCoordinate(21.522, 39.165)); // a move within the 2 s cancels the first lookup
    // The second move came at 1500 ms and started the wait again. At 3499 ms the first lookup
    // would be long overdue, yet nothing has been sent; one more millisecond completes the second
    // point's 2 s.
    clock.advance(1999);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(geocoderPath).isEmpty());
    clock.advance(1);
    ASSERT_TRUE(waitFor([&] { return !editor->addressTextField()->text().isEmpty(); }));
    EXPECT_EQ(server.requestsTo(geocoderPath).size(), 1);
    EXPECT_EQ(editor->addressTextField()->text(),
        QStringLiteral("الحمراء, جدة, المملكة العربية السعودية"));
    // For a new address the answer fills both the text field and the description.
    EXPECT_EQ(editor->presenter()->address.description, editor->addressTextField()->text());
    EXPECT_TRUE(editor->sendButton()->isEnabled());
    EXPECT_EQ(editor->sendButtonAlpha(), 1.0);

    // A late answer for an earlier point changes nothing.
    server.scriptNext(geocoderPath,
        DevReply { .status = 200,
            .body = R"({"placemarks":[{"FormattedAddressLines":["LATE"]}]})",
            .delayMs = 300 });
    drag();
    clock.advance(2000);
    // Waits for the request to arrive, not for its answer: the second drag has to come while the
    // answer is still held back for 300 ms.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(geocoderPath).size() == 2; }));
    drag();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_NE(editor->addressTextField()->text(), QStringLiteral("LATE"));

    // Saving sends the point under the centre mark.
    editor->locationNameTextField()->setText(QStringLiteral("Office"));
    // The drags have moved the centre away from the last point set by code, so the coordinate is
    // read from the map, before the save pops the form.
    const QGeoCoordinate shown
        = editor->mapView()->coordinateForPoint(editor->mapView()->viewCenter());
    // The clock has not moved since the last drag, so that point's lookup is still waiting; saving
    // does not wait for it.
    editor->addAddress();
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == list; }));
    const QJsonObject body
        = QJsonDocument::fromJson(server.requestsTo("/api/addOrUpdateUserAddress").last().body)
              .object();
    EXPECT_FALSE(body.contains("id"));
    EXPECT_EQ(body.value("title"), QJsonValue("Office"));
    EXPECT_DOUBLE_EQ(body.value("latitude").toDouble(), shown.latitude());
    EXPECT_DOUBLE_EQ(body.value("longitude").toDouble(), shown.longitude());
}

TEST_F(AddScreenTest, AnEditKeepsItsDetailsUntilADrag)
{
    openList();
    ASSERT_TRUE(UserTaps::tap(list->cellAt(0)->editButton()));
    editor = qobject_cast<AddAddressVC*>(nav->topViewController());
    ASSERT_TRUE(editor);
    turn();
    EXPECT_EQ(editor->mapView()->camera().target, QGeoCoordinate(24.695, 46.685));
    EXPECT_EQ(editor->mapView()->camera().zoom, 15);
    // The form's own move to the saved point counts as a rest, so a lookup follows even though the
    // details are already known.
    clock.advance(2000);
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(geocoderPath).size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return editor->sendButton()->isEnabled(); }));
    // The answer goes into the description and leaves the text field alone, because this form was
    // opened with details of its own.
    EXPECT_EQ(editor->addressTextField()->text(), QStringLiteral("Building 12, Olaya Street"));
    EXPECT_EQ(editor->presenter()->address.description,
        QStringLiteral("العليا, الرياض, المملكة العربية السعودية"));

    drag();
    clock.advance(2000);
    ASSERT_TRUE(
        waitFor([&] { return editor->addressTextField()->text() != "Building 12, Olaya Street"; }));
}

TEST_F(AddScreenTest, WithoutACoordinateItFollowsTheFirstFix)
{
    AddressModel noPoint;
    noPoint.id = 303;
    noPoint.title = QStringLiteral("Gym");
    open(noPoint);
    ASSERT_TRUE(editor);
    // The address has no point, so the form has started its location manager to get one.
    ASSERT_TRUE(backend.running.contains(editor->locationManager()));
    backend.deliver({ Location(24.725, 46.678) });
    turn();
    EXPECT_EQ(editor->mapView()->camera().target, QGeoCoordinate(24.725, 46.678));
    EXPECT_EQ(editor->mapView()->camera().zoom, 15);
    EXPECT_FALSE(backend.running.contains(editor->locationManager())) << "the first fix only";
    // Delivered after the form has stopped listening; the map must stay on the first fix.
    backend.deliver({ Location(24.70, 46.70) });
    turn();
    EXPECT_EQ(editor->mapView()->camera().target, QGeoCoordinate(24.725, 46.678));

    // The my-location button moves to the next fix.
    editor->mapView()->tapMyLocationButton();
    // These are the coordinates that were ignored before, so only the tap explains why the map
    // moves now.
    backend.deliver({ Location(24.70, 46.70) });
    turn();
    EXPECT_EQ(editor->mapView()->camera().target, QGeoCoordinate(24.70, 46.70));
}

TEST_F(AddScreenTest, WarningsOnTheRootScreenAndAFailedSave)
{
    open(std::nullopt);
    ASSERT_TRUE(editor);
    backend.setStatus(LocationBackend::denied);
    turn();
    // The navigation controller presents this warning, not the list, so alert() would not find it.
    auto* warning = qobject_cast<AlertController*>(nav->presentedViewController());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->message(), QStringLiteral("You must enable location service for this app."));
    warning->triggerAction(0);
    // Permission is granted again, so the failure that follows comes from the location source and
    // gives the other message.
    backend.status = LocationBackend::authorizedWhenInUse;
    editor->mapView()->tapMyLocationButton();
    backend.fail();
    turn();
    warning = qobject_cast<AlertController*>(nav->presentedViewController());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->message(), QStringLiteral("Location is turned off."));
    warning->triggerAction(0);

    server.scriptAlways(
        "addOrUpdateUserAddress", DevServer::errorReply(400, 3, "Something went wrong"));
    // Point, name and details are all filled in, since a form that fails a check sends no request
    // and the wait below would time out.
    rest(QGeoCoordinate(24.695, 46.685));
    editor->locationNameTextField()->setText(QStringLiteral("Office"));
    editor->addressTextField()->setText(QStringLiteral("Tower 1"));
    editor->addAddress();
    // The request is awaited first, because right after addAddress() the server could be idle
    // simply because nothing has arrived yet.
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsTo("/api/addOrUpdateUserAddress").isEmpty(); }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(nav->topViewController(), editor) << "the screen stays";
}

} // namespace
