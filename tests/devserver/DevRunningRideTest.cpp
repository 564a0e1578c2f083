#include "devserver/DevState.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

// A captain's running instant ride outlives a restart of the server through its state
// file, so that the app started again finds it; a finished ride is not kept.
TEST(DevRunningRideTest, ARunningRideOutlivesARestartAndAFinishedOneDoesNot)
{
    const QString file = QDir(TestEnvironment::freshDir("devrides")).filePath("state.json");
    qint64 tripId = 0;
    {
        DevState state;
        state.setStateFile(file);
        tripId = state.captains.nextTripId();
        state.trips.put(QJsonObject { { "TripId", tripId }, { "TripStatusId", 2 } });
        state.captains.acceptedTrips.insert(2, tripId);
        state.keepRunningRides();
    }
    {
        DevState restarted;
        restarted.setStateFile(file);
        EXPECT_EQ(restarted.captains.acceptedTrips.value(2), tripId);
        ASSERT_TRUE(restarted.trips.trip(tripId));
        EXPECT_EQ(restarted.trips.trip(tripId)->value("TripStatusId"), 2);
        EXPECT_GT(restarted.captains.nextTripId(), tripId); // no id is given twice

        QJsonObject finished = *restarted.trips.trip(tripId);
        finished.insert("TripStatusId", 3);
        restarted.trips.put(finished);
        restarted.keepRunningRides();
    }
    DevState again;
    again.setStateFile(file);
    EXPECT_FALSE(again.captains.acceptedTrips.contains(2));
    EXPECT_FALSE(again.trips.trip(tripId));
}

// A token given up at sign-out stays given up after a restart; another one still signs in.
TEST(DevRunningRideTest, ASignedOutTokenStaysRevokedAfterARestart)
{
    const QString file = QDir(TestEnvironment::freshDir("devtokens")).filePath("state.json");
    QString kept;
    QString revoked;
    {
        DevState state;
        state.setStateFile(file);
        kept = state.accounts.issueToken(1);
        revoked = state.accounts.issueToken(1);
        state.accounts.revokeToken(revoked);
    }
    DevState restarted;
    restarted.setStateFile(file);
    EXPECT_EQ(restarted.accounts.userForToken(kept), 1);
    EXPECT_FALSE(restarted.accounts.userForToken(revoked));
}
