/*
 * Runs the carpool trip form as a real screen in a navigation stack, with the test server behind
 * it. show() pushes the form over an empty home screen, so the stack holds two controllers, and
 * the tests read later pushes and pops from its size. Points are reported through the callbacks
 * the chooser screens use, while most other steps are taps and clicks on the widgets. The last
 * test follows one trip from the empty form to the server's list of current trips.
 */
#include "carpool/CreatCarpoolingTripVC.h"
#include "app/Screens.h"
#include "carpool/CarpoolScreens.h"
#include "carpool/ReviewTripDetailsVC.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "tests/carpool/CarpoolPresenterFixture.h"
#include "tests/carpool/ServerLists.h"
#include "tests/support/UserTaps.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/DonePopupVC.h"
#include "ui/KVXCheckBox.h"
#include "ui/ListPickerPopup.h"
#include "ui/TextViewWithPlaceholder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// The tests reach the logic through screen->presenter, which belongs to the screen, and not
// through the fake form of the base fixture.
struct CarpoolFormTest : CarpoolPresenterFixture {
    std::unique_ptr<Window> window;
    QPointer<NavigationController> navigation;
    QPointer<CreatCarpoolingTripVC> screen;

    void SetUp() override
    {
        CarpoolPresenterFixture::SetUp();
        CarpoolScreens::install();
        // The add-car screen belongs to another library; a stand-in tells it apart.
        Screens::cars.addCar = [](const QString&, const QColor&, QObject*) {
            auto* screen = new ViewController;
            screen->setObjectName(QStringLiteral("addCar"));
            return screen;
        };
    }
    void TearDown() override
    {
        // The screens go first, while the server and clock of the base fixture are still there for
        // them.
        window.reset();
        Screens::cars.addCar = {};
        CarpoolPresenterFixture::TearDown();
    }

    // Loads the form and waits for the car request to be answered. With cars the sign is a filled
    // list; without cars the list stays empty, so the alert is awaited instead. A failed ASSERT in
    // here ends this helper, not the test that called it.
    void show(bool waitForCars = true)
    {
        window = std::make_unique<Window>();
        auto* home = new ViewController;
        navigation = new NavigationController(home);
        window->setRootViewController(navigation);
        window->show();
        screen = new CreatCarpoolingTripVC(std::nullopt);
        navigation->pushViewController(screen, false);
        // Asks for the view explicitly, so the form is loaded before its fields and presenter are
        // used.
        screen->view();
        if (waitForCars) {
            ASSERT_TRUE(waitFor([&] { return !screen->presenter->cars.isEmpty(); }));
        } else {
            ASSERT_TRUE(waitFor([&] { return screen->presentedViewController() != nullptr; }));
        }
    }

    // Both points set through the chooser's report, with the price answered.
    void choosePoints()
    {
        // The second point sets off the route request, so its answer must be scripted before
        // either point is reported. The map picker opened by the next line stays on top of the
        // form afterwards.
        server.scriptNext(directionsPath, DevReply { 200, directions(12000, 3600) });
        screen->didTapChooseFromMap(LocationType::dropOff);
        screen->didChooseLocation(hamra, LocationType::dropOff, "Al Hamra");
        screen->didChooseLocation(olaya, LocationType::pickup, "Olaya");
        // The review refuses a trip without a price, so callers can go on to create one only after
        // this.
        ASSERT_TRUE(waitFor([&] { return screen->presenter->tripCalculator().has_value(); }));
    }
};

TEST_F(CarpoolFormTest, FieldsNeverTakeTheKeyboardAndRefuseTyping)
{
    show();
    for (QLineEdit* field :
        { screen->startLocationTextField.data(), screen->endLocationTextField.data(),
            screen->startDateTextField.data(), screen->startTimeTextField.data(),
            screen->carTextField.data(), screen->seatsTextField.data() }) {
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
        const QString before = field->text();
        // The key events go straight to the field whatever its focus policy, so the unchanged text
        // shows that the field itself refuses input.
        QTest::keyClicks(field, "99");
        EXPECT_EQ(field->text(), before);
    }
    EXPECT_EQ(screen->carTextField->text(), QStringLiteral("Camry"));
    EXPECT_EQ(screen->seatsTextField->text(), QStringLiteral("1"));

    // The seat picker opens with cars loaded; apply goes to the presenter.
    ASSERT_TRUE(UserTaps::tap(screen->seatsTextField));
    auto* picker = qobject_cast<ListPickerPopup*>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->config->items.size(), 4);
    // Hands the third item to the picker's callback without using its buttons; the seats run from
    // 1 to 4, so this is 3.
    picker->onApplySelection({ picker->config->items.at(2) });
    EXPECT_EQ(screen->seatsTextField->text(), QStringLiteral("3"));

    // Arabic-Indic digits turn into ASCII as they are typed.
    // The net price field is hidden and disabled on the form; typing needs it on.
    QLineEdit* price = screen->seatPriceTextField->textField;
    price->setEnabled(true);
    price->setFocus();
    for (const QChar digit : QString::fromUtf8("١٥")) {
        // The digit travels as the text of the event, with no key code, so the field has to
        // convert it from the text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(digit));
        QCoreApplication::sendEvent(price, &press);
    }
    EXPECT_EQ(price->text(), QStringLiteral("15"));

    choosePoints();
    // Even with a price calculated, the expected and net price stay hidden. The seat total is
    // filled in but cannot be edited.
    EXPECT_FALSE(screen->expectedPriceTextField->isVisible());
    EXPECT_FALSE(screen->seatPriceTextField->isVisible());
    EXPECT_FALSE(screen->seatTotalPriceTextField->textField->isEnabled());
    EXPECT_FALSE(screen->seatTotalPriceTextField->textField->text().isEmpty());
}

TEST_F(CarpoolFormTest, PointsFillTheirFieldsAndAskOneRoute)
{
    show();
    EXPECT_TRUE(screen->presenter->isStartLocation);
    // Tapping a field decides which end the next place belongs to.
    ASSERT_TRUE(UserTaps::tap(screen->endLocationTextField));
    EXPECT_FALSE(screen->presenter->isStartLocation);
    screen->didChooseLocation(hamra, LocationType::dropOff, "Al Hamra");
    EXPECT_EQ(screen->endLocationTextField->text(), QStringLiteral("Al Hamra"));
    // Once the drop-off is set, the turn passes to the pickup.
    EXPECT_TRUE(screen->presenter->isStartLocation);
    // Pending work is run first, so a route asked for too early would show up in the next check.
    settle();
    EXPECT_TRUE(server.requestsTo(directionsPath).isEmpty()) << "no pickup yet";
    screen->didChooseLocation(olaya, LocationType::pickup, "Olaya");
    EXPECT_EQ(screen->startLocationTextField->text(), QStringLiteral("Olaya"));
    ASSERT_TRUE(waitFor([&] { return screen->presenter->googleLegs().has_value(); }));
    // Setting two points must cost a single request, sent when the second one completes the pair.
    EXPECT_EQ(server.requestsTo(directionsPath).size(), 1);

    // A place from the place search or the autocomplete screen names the point it set.
    const struct {
        // The first flag picks the end that gets the place, the second the callback that reports
        // it. The rows cover both callbacks and both ends.
        bool pickup;
        bool fromAutocomplete;
        const char* name;
        QGeoCoordinate at;
    } places[] = {
        { false, false, "Al Rawdah", { 21.5630, 39.1550 } },
        { true, true, "Al Malaz", { 24.6650, 46.7300 } },
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        PlaceDetails place;
        place.name = QString::fromLatin1(p.name);
        place.coordinate = p.at;
        // A fetched place does not say which end it is for; this flag decides it, so it is set
        // directly.
        screen->presenter->isStartLocation = p.pickup;
        if (p.fromAutocomplete)
            screen->didAutocompleteWith(nullptr, place);
        else
            screen->didFetchPlace(place);
        QLineEdit* field = p.pickup ? screen->startLocationTextField : screen->endLocationTextField;
        EXPECT_EQ(field->text(), QString::fromLatin1(p.name));
        const auto& point
            = p.pickup ? screen->presenter->fromPlaceMark : screen->presenter->toPlaceMark;
        ASSERT_TRUE(point);
        EXPECT_EQ(point->coordinate, p.at);
    }
    // One without a position leaves the point and its caption.
    PlaceDetails nowhere;
    // The name alone must not replace the caption, or the field would show a place the route does
    // not use.
    nowhere.name = QStringLiteral("Nowhere");
    screen->didFetchPlace(nowhere);
    EXPECT_EQ(screen->startLocationTextField->text(), QStringLiteral("Al Malaz"));
}

TEST_F(CarpoolFormTest, CreateHandsThePlaceholderDescriptionAsEmptyAndPushesTheReview)
{
    show();
    choosePoints();
    // Here the hint is put in as the field's actual text. The form has to recognise it and pass on
    // an empty description.
    screen->infoTextField->setPlainText(L("trip_description_placeholder"));
    screen->isTwoPassengersCheckBox->setOn(true);
    // choosePoints leaves the map picker it opened over the form: pressed directly.
    screen->createTripButton->click();
    // The cast fails if the form refused to go on, as the form itself is then still on top.
    auto* review = qobject_cast<ReviewTripDetailsVC*>(navigation->topViewController());
    ASSERT_TRUE(review) << form.errors.join(",").toStdString();
    EXPECT_TRUE(review->hidesBottomBarWhenPushed());
    EXPECT_EQ(review->tripDetails.tripDescription, QString());
    EXPECT_EQ(review->tripDetails.isThreePassengersInBack, true);
    EXPECT_EQ(review->tripDetails.fromCaption, QStringLiteral("Olaya"));
    EXPECT_EQ(review->tripDetails.toCaption, QStringLiteral("Al Hamra"));
}

TEST_F(CarpoolFormTest, NoCarAlertAndItsActions)
{
    // Action 0 goes on to the add-car screen and action 1 leaves the form. show() builds a new
    // stack for the second pass.
    for (int action : { 0, 1 }) {
        SCOPED_TRACE(action);
        server.scriptNext(QStringLiteral("getAllCars"), DevServer::modelReply(QJsonArray {}));
        show(false);
        // The alert the form raised on loading no cars covers the field: pressed directly.
        QTest::mouseClick(screen->carTextField, Qt::LeftButton);
        auto* alert = qobject_cast<AlertController*>(screen->presentedViewController());
        ASSERT_TRUE(alert) << "no picker opens without cars";
        EXPECT_EQ(alert->message(), L("You need to add a car before create a trip"));
        ASSERT_EQ(alert->actions().size(), 2);
        alert->triggerAction(action);
        // The stack starts with two controllers, so any other size means the action has taken
        // effect: a push makes it three, a pop one.
        ASSERT_TRUE(waitFor([&] { return navigation->viewControllers().size() != 2; }));
        if (action == 0) {
            EXPECT_EQ(navigation->viewControllers().size(), 3);
            EXPECT_EQ(navigation->topViewController()->objectName(), QStringLiteral("addCar"));
        } else {
            EXPECT_EQ(navigation->viewControllers().size(), 1);
        }
    }
}

// The captain's whole road: both points from the chooser, tomorrow 07:00, the sedan
// and three seats, create, confirm, back; his current trips then list the trip.
TEST_F(CarpoolFormTest, TripMadeOnTheFormIsAmongTheCaptainsCurrentTrips)
{
    // The server's clock reads the form's.
    server.state().captains.shiftMs = QDateTime::currentDateTimeUtc().msecsTo(now.toUTC());
    show();
    ASSERT_TRUE(UserTaps::tap(screen->startLocationTextField));
    screen->didChooseLocation(olaya, LocationType::pickup, "Olaya, Riyadh");
    ASSERT_TRUE(UserTaps::tap(screen->endLocationTextField));
    screen->didChooseLocation(hamra, LocationType::dropOff, "Al Hamra, Jeddah");
    // Counted from the fixture's clock, not the machine's; the server was shifted to the same time
    // above, so both sides see this start as lying ahead.
    const QDate tomorrow = now.date().addDays(1);
    // Date and time are reported separately, as by two pickers, and the presenter joins them.
    screen->didChooseDate(QDateTime(tomorrow, QTime(0, 0)));
    screen->didChooseTime(QDateTime(tomorrow, QTime(7, 0)));
    // The car picker is applied just as it opens, which keeps the car already chosen. For the
    // seats row 2 is selected first, meaning three.
    for (QLineEdit* field : { screen->carTextField.data(), screen->seatsTextField.data() }) {
        ASSERT_TRUE(UserTaps::tap(field));
        auto* picker = qobject_cast<ListPickerPopup*>(screen->presentedViewController());
        ASSERT_TRUE(picker);
        if (field == screen->seatsTextField)
            picker->didSelectRow(2);
        picker->applyTapped();
        // A picker that is still open would cover the form and take the next tap.
        ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    }
    EXPECT_EQ(screen->carTextField->text(), QStringLiteral("Camry"));
    EXPECT_EQ(screen->seatsTextField->text(), QStringLiteral("3"));
    // The price arrives after the route, and creating the trip before that would be refused.
    ASSERT_TRUE(
        waitFor([&] { return !screen->seatTotalPriceTextField->textField->text().isEmpty(); }));

    // The button can lie below the visible part of the form, where a tap would miss it.
    ASSERT_TRUE(UserTaps::scrollTo(screen->createTripButton));
    ASSERT_TRUE(UserTaps::tap(screen->createTripButton));
    auto* review = qobject_cast<ReviewTripDetailsVC*>(navigation->topViewController());
    ASSERT_TRUE(review);
    ASSERT_TRUE(UserTaps::tap(review->reserveButton));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<DonePopupVC*>(review->presentedViewController()); }));
    ASSERT_TRUE(
        UserTaps::tap(qobject_cast<DonePopupVC*>(review->presentedViewController())->backButton()));
    // Closing the done popup removes the review and the form together, leaving the home screen.
    ASSERT_TRUE(waitFor([&] { return navigation->viewControllers().size() == 1; }));

    // The trip was entered in local time, while the server lists its start as UTC text.
    const QString start = QDateTime(tomorrow, QTime(7, 0))
                              .toUTC()
                              .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // The trip is read back through the server's list request, so this also covers what was
    // stored. The list may hold other trips, hence the search for a row that matches both
    // captions, the start and the type.
    const QJsonArray current = serverList(server, 2, "GET", "getDriverCurrentTrip?Page=0");
    EXPECT_TRUE(std::any_of(current.begin(), current.end(), [&](const QJsonValue& row) {
        const QJsonObject trip = row.toObject();
        return trip.value("FromCaption").toString() == u"Olaya, Riyadh"
            && trip.value("ToCaption").toString() == u"Al Hamra, Jeddah"
            && trip.value("StartDateTime") == start && trip.value("TripTypeId") == 1;
    }));
}

} // namespace
