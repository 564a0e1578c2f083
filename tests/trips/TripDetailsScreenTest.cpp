/*
 * Builds the real trip details screen over the local server and reads its widgets once the reply
 * has been shown. One test turns the visible actions into a string of letters and compares it by
 * user type and trip, another checks the formatted texts, and the last checks that a failed load
 * replaces the content until a refresh succeeds. Calling view() starts the details request, so
 * server replies, the signed-in user and the time zone are prepared before it.
 */
#include "tests/support/TimeZoneGuard.h"
#include "tests/trips/TripPresenterSupport.h"
#include "trips/TripDetailsVC.h"
#include "trips/TripsScreens.h"
#include "ui/ApiErrorBackgroundView.h"

namespace {
struct TripDetailsScreen : TripPresenterTest {
    // The shown actions and sections: A arrived, S start, F finish, P add passenger,
    // C cancel, T track, R reserve, r rate, c complaint, X tax invoice, G programme,
    // B reservation badge.
    static QString shown(TripDetailsVC& screen)
    {
        // The letters come out in the order of this list, not of the layout, so expected strings
        // must follow it: a finished, unrated trip reads "rcXB". A new entry in the middle changes
        // where its letter appears.
        const QList<std::pair<QWidget*, char>> all {
            { screen.arrivedToPassengerLocationButton, 'A' }, { screen.startTripButton, 'S' },
            { screen.finishTripButton, 'F' }, { screen.addPassengerButton, 'P' },
            { screen.cancelTripButton, 'C' }, { screen.trackTripButton, 'T' },
            { screen.reserveTripButton, 'R' }, { screen.rateTripButton, 'r' },
            { screen.reportTripButton, 'c' }, { screen.taxBillView, 'X' },
            { screen.tripProgramView, 'G' }, { screen.reserveStatusButton, 'B' }
        };
        QString out;
        // isHidden tells whether the widget itself was hidden, so this works although the screen
        // is never shown; isVisible would be false for all of them.
        for (const auto& [widget, letter] : all)
            if (!widget->isHidden())
                out += QLatin1Char(letter);
        return out;
    }
};
} // namespace

// The same trip can give different strings: 1002 reads "APC" for its captain and "CB" for a
// passenger with a reservation on it.
TEST_F(TripDetailsScreen, SeedTripsShowTheirActionsByUserType)
{
    TripsScreens::install();
    const struct {
        const char* what;
        int user;
        UserType type;
        qint64 trip;
        const char* shown;
    } table[] = {
        { "captain, pending, not arrived", 2, UserType::captain, 1002, "APC" },
        { "captain, arrived", 2, UserType::captain, 1003, "SPC" },
        { "captain, started", 2, UserType::captain, 1004, "FT" },
        { "passenger, accepted reservation", 1, UserType::passenger, 1002, "CB" },
        { "passenger, finished and unrated", 1, UserType::passenger, 1001, "rcXB" },
        { "passenger, completed invoice, rated", 1, UserType::passenger, 1005, "cXB" },
        { "another captain's carpool with seats", 1, UserType::passenger, 1006, "R" },
        { "private pending ride", 1, UserType::passenger, 1007, "CTB" },
        { "tourism tour", 1, UserType::passenger, 1008, "CGB" },
        { "prebooked trip, unlisted status", 2, UserType::captain, 1009, "C" },
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        signIn(row.user, row.type);
        TripDetailsVC screen(row.trip);
        screen.view();
        const QString code = QStringLiteral("#%1").arg(row.trip);
        // The code label is filled from the loaded trip, so its text marks the moment when the
        // buttons can be read.
        ASSERT_TRUE(waitFor([&] { return screen.tripCodeView->tripCodeLabel->text() == code; }));
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(shown(screen), QString::fromLatin1(row.shown));
    }
}

TEST_F(TripDetailsScreen, TextsOfTheTripBlock)
{
    // In this POSIX notation the sign is reversed: "-3" means three hours ahead of UTC. It fixes
    // the zone so that 09:30 PM does not depend on the machine.
    const TimeZoneGuard zone("<+03>-3");
    signIn(1, UserType::passenger);
    TripDetailsVC screen(1001);
    screen.view();
    ASSERT_TRUE(waitFor([&] { return screen.tripCodeView->tripCodeLabel->text() == u"#1001"; }));
    EXPECT_EQ(screen.tripInfoView->tripIdLabel->text(), QStringLiteral("(#1001)"));
    EXPECT_EQ(screen.tripInfoView->tripPriceLabel->text(), QStringLiteral("120.00 SAR"));
    EXPECT_EQ(screen.tripInfoView->DateLabel->text(), QStringLiteral("05-03-2024 , 09:30 PM"));
    EXPECT_EQ(screen.tripInfoView->startTimeLabel->text(), QStringLiteral("09:30 PM"));
    EXPECT_EQ(screen.tripCarView->carTypeAndPlateNumberLabel->accessibleName(),
        QStringLiteral("Camry White - ABC 1234"));
    EXPECT_EQ(screen.reserveStatusButton->text(), QStringLiteral("Finished"));
}

// A details request that fails leaves no empty record with live Call and Chat: the
// failure takes its place until a pull loads the trip.
TEST_F(TripDetailsScreen, AFailedLoadShowsTheFailureNotAnEmptyRecord)
{
    TripsScreens::install();
    signIn(1, UserType::passenger);
    const QString route = QStringLiteral("getTripDetailsForPassenger");
    // An error status and a successful status with an unreadable body take different ways through
    // the request code, but must show the same error.
    const struct {
        const char* name;
        DevReply reply;
        CustomAPIError error;
    } cases[] = {
        { "server error", DevServer::errorReply(500, 500), CustomAPIError::internalServerError },
        { "200 that is no JSON", DevReply { 200, "<html/>" }, CustomAPIError::internalServerError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For the one request the screen makes as it loads.
        server.scriptNext(route, c.reply);
        TripDetailsVC screen(1002);
        screen.resize(390, 844);
        screen.view();
        ASSERT_TRUE(waitFor([&] { return screen.loadFailureView() != nullptr; }));
        auto* failure = qobject_cast<ApiErrorBackgroundView*>(screen.loadFailureView());
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->error(), c.error);
        EXPECT_TRUE(screen.driverView->isHidden());
        EXPECT_TRUE(screen.tripInfoView->isHidden());
        // The record must be absent, not empty, so nothing on the screen can act on a trip that
        // was never loaded.
        EXPECT_TRUE(screen.presenter()->tripDetails == std::nullopt);

        // The scripted failure was used up by the first request, so this one gets the server's
        // normal answer for trip 1002 and the hidden sections come back.
        screen.refreshData();
        ASSERT_TRUE(waitFor([&] { return screen.loadFailureView() == nullptr; }));
        EXPECT_FALSE(screen.driverView->isHidden());
        EXPECT_EQ(screen.tripCodeView->tripCodeLabel->text(), QStringLiteral("#1002"));
    }
}
