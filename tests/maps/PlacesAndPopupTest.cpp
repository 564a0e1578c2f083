/*
 * Runs the place search and the location popup against the test server, checking the requests that
 * go out and what the opening form hears back. The form screen turns its delegate calls into
 * strings, so order, type and address can be compared together. The base fixture points the places
 * service at the server, and the popup fixture builds on it by opening the popup in a window and
 * waiting for its presenter. Replies arrive asynchronously, so tests wait before checking them,
 * and a scripted reply is queued before the action that uses it.
 */
#include "app/Coordinator.h"
#include "app/Helper.h"
#include "maps/AddressesPresenter.h"
#include "maps/ChooseLocationPopup.h"
#include "maps/LocationTableViewCell.h"
#include "maps/MapsScreens.h"
#include "maps/ResultsViewController.h"
#include "maps/SearchPlacesVC.h"
#include "maps/core/GooglePlacesManager.h"
#include "platform/PlacesClient.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewTag.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/RefreshControl.h"
#include "ui/TavroButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QUrlQuery>

namespace {

const QString autocompletePath = QStringLiteral("/__services/places/autocomplete");
const QString detailsPath = QStringLiteral("/__services/places/details");

// The trip form that opened the popup.
class FormScreen : public ViewController, public ChooseLocationPopupDelegate {
public:
    // Delegate calls in the order they came. Map taps share the list with chosen places, so one
    // comparison covers both kinds.
    QStringList reports;
    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override
    {
        // Gives, for example, "24.695,46.685 dropOff 'Olaya, Riyadh, Saudi Arabia'". The last two
        // values go in through one arg() call, so a percent sign and digit inside an address is
        // not taken for a placeholder.
        reports << QStringLiteral("%1,%2 %3 '%4'")
                       .arg(location.coordinate.latitude())
                       .arg(location.coordinate.longitude())
                       .arg(type == LocationType::pickup ? "pickup" : "dropOff", address);
    }
    void didTapChooseFromMap(LocationType type) override
    {
        reports << QStringLiteral("map %1").arg(
            type == LocationType::pickup ? "pickup" : "dropOff");
    }
};

struct PlacesTest : AppDelegateFixture {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // This is a local copy, so the new URL counts only once setCurrent() stores it. Building
        // it from the server's origin is what lets requestsTo() see the traffic.
        AppConfig config = AppConfig::current();
        config.set(AppConfig::placesUrl, server.origin() + QStringLiteral("/__services/places"));
        AppConfig::setCurrent(config);
        MapsSdkKeys::providePlacesKey(QStringLiteral("places-key"));
        MapsScreens::install();
        Helper::requestKey();
    }
};

// Calls the manager directly, with no screen, to pin the query strings down to the byte. The
// caller supplies the session token and passes the same one to both calls.
TEST_F(PlacesTest, ExactRequestsWithOneSessionToken)
{
    QList<Place> places;
    bool failed = false;
    QObject context;
    const QString token = PlacesClient::makeSessionToken();
    GooglePlacesManager::shared().findAutocompletePredictions(QStringLiteral("  Ol aya "), token,
        &context, [&](const std::variant<QList<Place>, GooglePlacesManager::PlacesError>& r) {
            failed = std::holds_alternative<GooglePlacesManager::PlacesError>(r);
            if (!failed)
                places = std::get<QList<Place>>(r);
        });
    // The assertion also guards the [0] below, which would be out of range on an empty list.
    ASSERT_TRUE(waitFor([&] { return !server.requestsTo(autocompletePath).isEmpty(); }));
    ASSERT_TRUE(server.waitIdle());
    // The search text is sent untrimmed: the two leading spaces and the trailing one arrive as
    // %20. Trimming in the manager would break this check.
    EXPECT_EQ(server.requestsTo(autocompletePath)[0].query,
        "input=%20%20Ol%20aya%20&sessiontoken=" + token.toUtf8() + "&key=places-key");
    EXPECT_TRUE(server.requestsTo(autocompletePath)[0].header("Authorization").isEmpty());

    // Stays without a value if the lookup fails, so the wait below then times out instead of
    // passing with a blank place.
    std::optional<PlaceDetails> place;
    GooglePlacesManager::shared().fetchPlace(QStringLiteral("district-1"), token, &context,
        [&](const std::variant<PlaceDetails, GooglePlacesManager::PlacesError>& r) {
            if (const auto* p = std::get_if<PlaceDetails>(&r))
                place = *p;
        });
    ASSERT_TRUE(waitFor([&] { return place.has_value(); }));
    // The field names are joined with commas and then percent-encoded, so "geometry/location"
    // arrives as "geometry%2Flocation".
    EXPECT_EQ(server.requestsTo(detailsPath)[0].query,
        "place_id=district-1&fields=name%2Cgeometry%2Flocation%2Cformatted_address&sessiontoken="
            + token.toUtf8() + "&key=places-key");
    EXPECT_EQ(place->name, QStringLiteral("Olaya"));
    EXPECT_EQ(place->coordinate, QGeoCoordinate(24.695, 46.685));

    // Any failure is the SDK's error and ends no session.
    server.scriptNext(detailsPath, DevReply { 401, "{}" });
    // Set only by the error alternative, so a 401 that was delivered as a place would leave this
    // false and fail the wait.
    bool error = false;
    GooglePlacesManager::shared().fetchPlace(QStringLiteral("district-1"), token, &context,
        [&](const std::variant<PlaceDetails, GooglePlacesManager::PlacesError>& r) {
            error = std::holds_alternative<GooglePlacesManager::PlacesError>(r);
        });
    ASSERT_TRUE(waitFor([&] { return error; }));
    // Fails only if the stored flag says the user is logged in while AppUser says otherwise, the
    // mismatch a session ended by the 401 could leave.
    EXPECT_TRUE(AppUser::shared().isLogin() || !defaults->boolean("AppUserIsLogin"));
}

// Follows one search screen through blank text, results, a failure, an empty answer and a choice,
// then opens a second one to cancel it. The steps depend on each other: the request counts and the
// kept list carry over from one to the next.
TEST_F(PlacesTest, TheReadyMadeSearchScreen)
{
    Window window;
    auto* form = new FormScreen;
    window.setRootViewController(new NavigationController(form));
    window.makeKeyAndVisible();
    Coordinator::showChooseLocationPopup(LocationType::dropOff, form);
    auto* popup = qobject_cast<ChooseLocationPopup*>(form->presentedViewController());
    ASSERT_TRUE(popup);
    popup->openAutocomplete();
    // The cast gives null both when nothing was presented and when another kind of screen was, and
    // the assertion below stops the test in either case.
    auto* search = qobject_cast<PlaceAutocompleteViewController*>(popup->presentedViewController());
    ASSERT_TRUE(search);
    search->searchField()->setText(QStringLiteral("   "));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(autocompletePath).isEmpty()) << "blank text asks nothing";

    search->searchField()->setText(QStringLiteral("Al"));
    ASSERT_TRUE(waitFor([&] { return !search->predictions().isEmpty(); }, 5000));
    EXPECT_FALSE(popup->isNetworkActivityShown());
    // Remembered so the failure step can show that the list was left as it was. More than three
    // rows also makes it differ from the single "Olaya" result later.
    const int many = int(search->predictions().size());
    EXPECT_GT(many, 3);

    // A failure keeps the list; an empty answer empties it.
    server.scriptNext(autocompletePath, DevReply { 500, "{}" });
    search->searchField()->setText(QStringLiteral("Alx"));
    // "Al" made the first request and "Alx" makes the second; the blank text made none.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(autocompletePath).size() == 2; }));
    // The list is expected not to change, so there is no change to wait for. Checking before the
    // reply was handled would pass without testing anything.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(search->predictions().size(), many);
    EXPECT_EQ(popup->presentedViewController(), search) << "a failure leaves it open";
    EXPECT_FALSE(search->noResultsLabel()->isVisible());
    search->searchField()->setText(QStringLiteral("Zzqx"));
    ASSERT_TRUE(waitFor([&] { return search->predictions().isEmpty(); }, 5000));
    EXPECT_TRUE(search->noResultsLabel()->isVisible()) << "a query that finds nothing says so";
    EXPECT_EQ(search->noResultsLabel()->text(), QStringLiteral("No places found"));
    // One match must also hide the label that the previous query brought up.
    search->searchField()->setText(QStringLiteral("Olaya"));
    ASSERT_TRUE(waitFor([&] { return search->predictions().size() == 1; }, 5000));
    EXPECT_FALSE(search->noResultsLabel()->isVisible());

    // The search screen goes once a place is chosen: keep what is asked of it after that.
    const QByteArray sessionToken = search->sessionToken().toUtf8();
    // Choosing a row starts a details request, and the form is told only after its answer, hence
    // the wait. The coordinate comes with those details.
    search->choose(0);
    ASSERT_TRUE(waitFor([&] { return !form->reports.isEmpty(); }));
    // The form gets the full formatted address here, not the short name "Olaya".
    EXPECT_EQ(form->reports, QStringList { "24.695,46.685 dropOff 'Olaya, Riyadh, Saudi Arabia'" });
    EXPECT_EQ(popup->presentedViewController(), nullptr) << "reported after the screen closed";
    // Collects the tokens of the four searches and the details lookup. They must collapse to one
    // value; a request without a token would add a second entry and fail the size check.
    QSet<QByteArray> tokens;
    for (const DevRequest& r : server.requests()) {
        if (r.path.startsWith("/__services/places/"))
            tokens.insert(
                QUrlQuery(QString::fromUtf8(r.query)).queryItemValue("sessiontoken").toUtf8());
    }
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(*tokens.begin(), sessionToken);
    // The screen asks for more than the direct call in the test above: the place id, types,
    // viewport and address components come on top of name, location and address.
    EXPECT_TRUE(server.requestsTo(detailsPath)
                    .last()
                    .query.contains("fields=name%2Cplace_id%2Cgeometry%2Flocation%2Cformatted_"
                                    "address%2Ctypes%2Cgeometry%2Fviewport%2Caddress_components"));

    // Cancel reports nothing.
    form->reports.clear();
    popup->openAutocomplete();
    // Reopening presents a search screen anew, so the pointer has to be fetched again; the earlier
    // screen closed when its place was chosen.
    search = qobject_cast<PlaceAutocompleteViewController*>(popup->presentedViewController());
    ASSERT_TRUE(search);
    ASSERT_TRUE(UserTaps::tap(search->cancelButton()));
    EXPECT_EQ(popup->presentedViewController(), nullptr);
    EXPECT_TRUE(form->reports.isEmpty());
}

// Adds a window and a form that live for the whole test, so that a test can open the popup with
// one call and still inspect the form afterwards.
struct PopupTest : PlacesTest {
    std::unique_ptr<Window> window;
    FormScreen* form = nullptr;

    // Returns null if the popup was not presented, so callers assert on the result. Calling it
    // again replaces both the window and the form, and pointers from the previous call must not be
    // used after that.
    ChooseLocationPopup* open(LocationType type)
    {
        window = std::make_unique<Window>();
        form = new FormScreen;
        window->setRootViewController(new NavigationController(form));
        window->makeKeyAndVisible();
        Coordinator::showChooseLocationPopup(type, form);
        auto* popup = qobject_cast<ChooseLocationPopup*>(form->presentedViewController());
        if (popup) {
            // Rows depend on the addresses, so the popup is handed out only after its presenter
            // has reached page 1. EXPECT is needed here because the ASSERT macros return without a
            // value and do not compile in a function that returns one.
            EXPECT_TRUE(waitFor([popup] { return popup->presenter()->page == 1; }));
        }
        return popup;
    }
    void TearDown() override
    {
        // The window goes before the base fixture is taken down, so its screens do not outlast the
        // set-up they were opened in.
        window.reset();
        PlacesTest::TearDown();
    }
};

TEST_F(PopupTest, EachTypesLook)
{
    storeSession(1, UserType::passenger);
    // Each round opens a fresh form, so the empty report list below speaks for that type alone.
    for (const auto& [type, hint, title] :
        { std::tuple { LocationType::pickup, "Where from?", "Confirm pickup point" },
            std::tuple { LocationType::dropOff, "Where to?", "Confirm drop-off point" } }) {
        ChooseLocationPopup* popup = open(type);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->locationTextField()->placeholderText(), QString::fromUtf8(hint));
        EXPECT_EQ(popup->confirmButton()->text(), QString::fromUtf8(title));
        EXPECT_FALSE(popup->iconImageView()->pixmap().isNull());
        // With no place chosen, confirming must neither close the popup nor report anything to the
        // form.
        ASSERT_TRUE(UserTaps::tap(popup->confirmButton()));
        EXPECT_EQ(form->presentedViewController(), popup) << "confirm does nothing";
        EXPECT_TRUE(form->reports.isEmpty());
    }
}

// Covers the three ways a row can act: the map row, an address row, and a row whose address has
// just been cleared by a refresh.
TEST_F(PopupTest, RowsAndWhatTheyReport)
{
    storeSession(1, UserType::passenger);
    ChooseLocationPopup* popup = open(LocationType::pickup);
    ASSERT_TRUE(popup);
    QListWidget* table = popup->moreTableView();
    ASSERT_EQ(table->count(), 4) << "the map row, then three addresses";
    auto* first = qobject_cast<LocationTableViewCell*>(table->itemWidget(table->item(0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->addressTitleLabel()->text(), QStringLiteral("Choose on the map"));
    EXPECT_FALSE(popup->presentedViewController()) << "the search opens on a tap only";
    // Rows are tapped as a user taps them: the list, not its row widget, takes the click.
    ASSERT_TRUE(UserTaps::tapRow(table, QStringLiteral("Choose on the map")));
    // The popup still takes taps after the map row was chosen, which is why both reports end up in
    // one list. The row is found by its title "Work", but the form receives the address text.
    ASSERT_TRUE(UserTaps::tapRow(table, QStringLiteral("Work")));
    EXPECT_EQ(form->reports,
        (QStringList { "map pickup",
            "24.733,46.695 pickup 'الملك فهد, الرياض، منطقة الرياض، المملكة العربية السعودية'" }));

    // A refresh empties the list while its old rows may still be tapped.
    form->reports.clear();
    RefreshControl* refresh = RefreshControl::of(table);
    ASSERT_TRUE(refresh);
    // The addresses are checked right after this call with no wait, so the pull itself must clear
    // them, not the reply that follows.
    refresh->pull();
    EXPECT_TRUE(popup->presenter()->addresses().isEmpty());
    // Row 0 is the map row, so row 3 stood for the third address, at index 2. With the list now
    // empty that index is out of range, and the selection has to be ignored.
    popup->selectRow(3);
    EXPECT_TRUE(form->reports.isEmpty());
    // Three addresses again and not six shows that the new page replaces the old one.
    ASSERT_TRUE(waitFor([&] { return popup->presenter()->addresses().size() == 3; }));
    ASSERT_TRUE(waitFor([&] { return !refresh->isRefreshing(); }));
    // One request came from opening the popup and one from the pull.
    EXPECT_EQ(server.requestsTo("/api/getUserAddresses").size(), 2);

    // An address without a coordinate reports nothing.
    AddressModel noPoint;
    noPoint.description = QStringLiteral("somewhere");
    noPoint.latitude = 24.7;
    popup->editAddress(noPoint);
    EXPECT_TRUE(form->reports.isEmpty());
}

TEST_F(PopupTest, NoAddressesShowTheEmptyStateBehindTheMapRow)
{
    storeSession(2, UserType::passenger);
    ChooseLocationPopup* popup = open(LocationType::dropOff);
    ASSERT_TRUE(popup);
    // A table still waiting for its addresses could show the map row alone too, so the reply has
    // to be in before the count means anything.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(popup->moreTableView()->count(), 1);
    EXPECT_TRUE(viewWithTag(popup->moreTableView(), 111)) << "the empty state";
}

} // namespace

namespace {

class PlaceReceiver : public QObject, public FetchPlaceDelegate {
public:
    QStringList heard;
    // A place without a name is recorded as "?", so a delivery can be told from no delivery.
    void didFetchPlace(const PlaceDetails& place) override { heard << place.name.value_or("?"); }
};

// Drives the other search screen, which keeps its rows in a separate results controller and hands
// the chosen place to a delegate.
TEST_F(PlacesTest, SearchPlacesScreen)
{
    SearchPlacesVC screen;
    PlaceReceiver receiver;
    screen.delegate = &receiver;
    screen.resize(390, 844);
    screen.view();
    screen.searchBar()->setText(QStringLiteral(" "));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(autocompletePath).isEmpty());
    screen.searchBar()->setText(QStringLiteral("Olaya"));
    ASSERT_TRUE(waitFor([&] { return screen.resultsViewController()->places().size() == 1; }));
    EXPECT_EQ(screen.resultsViewController()->tableViiew()->count(), 1);
    EXPECT_EQ(screen.resultsViewController()->places()[0].name,
        QStringLiteral("Olaya, Riyadh, Saudi Arabia"));
    server.scriptNext(autocompletePath, DevReply { 500, "{}" });
    // Calls the update directly instead of typing in the search bar. The list already holds one
    // row, so the test waits for the server to go idle before checking that the row is still
    // there.
    screen.updateSearchResults(QStringLiteral("Olay"));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(screen.resultsViewController()->places().size(), 1) << "a failure keeps the list";
    // A successful reply with no predictions clears the list, unlike the 500 just before it.
    server.scriptNext(autocompletePath, DevReply { 200, R"({"predictions":[]})" });
    screen.updateSearchResults(QStringLiteral("Olay"));
    ASSERT_TRUE(waitFor([&] { return screen.resultsViewController()->places().isEmpty(); }));

    // The previous step emptied the list, so a row is put in by hand. Its id "district-1" is what
    // the details lookup needs.
    screen.resultsViewController()->setPlaces({ Place { "Olaya", "district-1" } });
    screen.resultsViewController()->didSelectRow(0);
    ASSERT_TRUE(waitFor([&] { return !receiver.heard.isEmpty(); }));
    EXPECT_EQ(receiver.heard, QStringList { "Olaya" });
    // The details request must carry the token the screen holds, which ties the lookup to the
    // searches made before it.
    EXPECT_TRUE(
        server.requestsTo(detailsPath)
            .last()
            .query.contains(QByteArray(QByteArray("sessiontoken=") + screen.token().toUtf8())));
}

} // namespace
