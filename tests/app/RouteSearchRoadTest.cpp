#include "tests/app/RouteSearchRoad.h"

#include "trips/PassengerTripTableViewCell.h"
#include "trips/PassengerTripsVC.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/DonePopupVC.h"

// The passenger's search for a carpool or a prebooked trip, from launch: the route, the
// date, the fare, then each answer of the carpool-or-prebook choice in turn.
namespace {

struct RouteSearchRoadTest : RouteSearchRoad {
    void SetUp() override
    {
        RouteSearchRoad::SetUp();
        signIn(1, UserType::passenger);
    }
};

} // namespace

TEST_F(RouteSearchRoadTest, EachAnswerOfTheChoiceFromLaunch)
{
    launchHome();

    // A carpool seat: Olaya to Al Hamra runs tomorrow.
    ChooseTripTypeVC* choice
        = searchRoute(QStringLiteral("Home"), QStringLiteral("Hamra"), QStringLiteral("Economy"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(count("GetPrebookingTripOrCarboolingTrips"), 1);
    // The fare picker stays underneath.
    EXPECT_TRUE(qobject_cast<PickCarPopupVC*>(choice->presentingViewController()));
    EXPECT_FALSE(choice->bookButton->isEnabled());
    ASSERT_TRUE(UserTaps::tap(choice->carpollingView));
    ASSERT_TRUE(UserTaps::tap(choice->bookButton));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<PassengerTripsVC*>(top()); }));
    PassengerTripsVC* carpools = qobject_cast<PassengerTripsVC*>(top());
    ASSERT_TRUE(waitFor([&] { return carpools->presenter->rowCount() == 2; }));

    // He books a seat on the first one and, after a relaunch, finds it in his reservations.
    ASSERT_TRUE(waitFor([&] { return carpools->cellAt(0) && carpools->cellAt(0)->isVisible(); }));
    const CarpoolingTripItem first = carpools->presenter->carpoolingTrips.first();
    ASSERT_TRUE(first.id);
    ASSERT_TRUE(bookSeat(carpools, *first.id));
    EXPECT_EQ(count("addReservation"), 1);
    relaunch();
    EXPECT_TRUE(waitFor([&] { return pushClients >= 2; })) << "the push service after each start";
    const QString pickup = first.fromCaption.value_or(QString());
    ASSERT_TRUE(UserTaps::tapText(delegate->window, L("reservations_tab")));
    ASSERT_TRUE(waitFor([&] {
        for (PassengerTripsVC* list : delegate->window->findChildren<PassengerTripsVC*>()) {
            if (!list->isVisible() || !UserTaps::findByText(list, pickup))
                continue;
            for (const TripItemModel& row : list->presenter->trips) {
                if (row.tripId == first.id)
                    return true;
            }
        }
        return false;
    })) << "the reservation from "
        << qPrintable(pickup) << " is listed";
    ASSERT_TRUE(UserTaps::tapText(delegate->window, L("home_tab")));

    // A trip alert: nothing runs from Olaya to Al Malaz.
    choice
        = searchRoute(QStringLiteral("Home"), QStringLiteral("Malaz"), QStringLiteral("Economy"));
    ASSERT_TRUE(choice);
    ASSERT_TRUE(UserTaps::tap(choice->carpollingView));
    EXPECT_EQ(choice->bookButton->text(), L("create_trip_alert"));
    ASSERT_TRUE(UserTaps::tap(choice->bookButton));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<DonePopupVC*>(top()); }));
    EXPECT_EQ(server.state().tripRequests.waitingTrips.size(), 1);
    ASSERT_TRUE(UserTaps::tap(qobject_cast<DonePopupVC*>(top())->backButton()));
    auto* route
        = qobject_cast<requestCarpoolingOrPrebookingTripVC*>(homeStack->topViewController());
    ASSERT_TRUE(route);
    ASSERT_TRUE(waitFor([&] { return top() == route; }));
    EXPECT_TRUE(route->destinationLocationTextField->text().isEmpty()) << "the route is cleared";
    ASSERT_TRUE(backToHome());

    // A prebooking request for the same route: published, then the home again.
    const int requestsBefore = count("AddPrebookingTrip");
    choice
        = searchRoute(QStringLiteral("Home"), QStringLiteral("Malaz"), QStringLiteral("Economy"));
    ASSERT_TRUE(choice);
    ASSERT_TRUE(UserTaps::tap(choice->prebookingView));
    ASSERT_TRUE(UserTaps::tap(choice->bookButton));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<DonePopupVC*>(top()); }));
    EXPECT_EQ(count("AddPrebookingTrip"), requestsBefore + 1);
    ASSERT_TRUE(UserTaps::tap(qobject_cast<DonePopupVC*>(top())->backButton()));
    ASSERT_TRUE(waitFor([&] {
        return homeStack->viewControllers().size() == 1 && top() == homeStack->topViewController();
    }));
}
