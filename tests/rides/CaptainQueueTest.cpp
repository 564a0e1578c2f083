#include "tests/support/shell/CaptainFixture.h"

#include "app/core/AppConstants.h"
#include "net/CustomAPIError.h"
#include "rides/VextaView.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct CaptainQueueTest : CaptainFixture {
    void SetUp() override
    {
        CaptainFixture::SetUp();
        signInCaptain();
        startHome();
        // The first queue read is answered before the cases begin.
        ASSERT_TRUE(waitFor([&] { return screen.queue.size() == 1; }));
        screen.queue.clear();
        screen.enabled = 0;
    }

    static SystemSettings zone(std::optional<qint64> id, const QGeoCoordinate& centre,
        double radius, std::optional<bool> isZoone = std::nullopt)
    {
        SystemSettings row;
        row.id = id;
        row.vextaLatitude = centre.latitude();
        row.vextaLongitude = centre.longitude();
        row.vextaRadiusInMeters = radius;
        row.isZoone = isZoone;
        return row;
    }
    static void setZones(const QList<SystemSettings>& rows)
    {
        MetaDataModel meta;
        meta.systemSettings = rows;
        AppConstants::shared().appMetaData = meta;
    }
};

TEST_F(CaptainQueueTest, CardTextsFollowThePlace)
{
    VextaView card;
    EXPECT_EQ(card.descLabel->text(), L("queue_hint"));
    EXPECT_TRUE(card.cancelArea->isHidden());
    EXPECT_EQ(card.updateButton->text(), L("refresh"));
    EXPECT_EQ(card.cancelButton->text(), L("exit_vexta_button"));
    struct Case {
        std::optional<qint64> number;
        QString desc;
    };
    const Case cases[] = {
        { 1, L("get_ready_your_turn_now") },
        { 4, Lplural(QStringLiteral("queue_number_hint_%d"), 3) },
        { std::nullopt, L("queue_hint") },
    };
    for (const Case& c : cases) {
        card.setQueueNumber(c.number);
        EXPECT_EQ(card.descLabel->text(), c.desc);
        EXPECT_EQ(card.queueNumberLabel->isHidden(), !c.number);
        if (c.number) {
            EXPECT_EQ(card.queueNumberLabel->text(), QString::number(*c.number));
        }
    }
    // Refresh and leave switch themselves off on a tap; enableButtons turns them on.
    card.updateVexta();
    card.cancelVexta();
    EXPECT_FALSE(card.updateButton->isEnabled());
    EXPECT_FALSE(card.cancelButton->isEnabled());
    card.enableButtons();
    EXPECT_TRUE(card.updateButton->isEnabled());
    EXPECT_TRUE(card.cancelButton->isEnabled());
}

TEST_F(CaptainQueueTest, FirstQualifyingZoneIsReserved)
{
    const QGeoCoordinate far = olaya.atDistanceAndAzimuth(50'000, 90);
    const QGeoCoordinate near = olaya.atDistanceAndAzimuth(300, 45);
    const double boundary = olaya.distanceTo(near);
    struct Case {
        const char* name;
        QList<SystemSettings> rows;
        std::optional<qint64> reserved; // the AirportId sent
        QString error; // the message shown instead
    };
    const Case cases[] = {
        { "first of two", { zone(7, olaya, 500), zone(8, olaya, 900) }, 7, {} },
        { "isZoone skipped", { zone(7, olaya, 500, true), zone(8, olaya, 900) }, 8, {} },
        { "on the boundary", { zone(9, near, boundary) }, 9, {} },
        { "outside every zone", { zone(7, far, 500) }, std::nullopt, L("not_in_airport_range") },
        { "latitude out of range", { zone(7, QGeoCoordinate(), 500) }, std::nullopt,
            L("not_in_airport_range") },
        { "first zone without id", { zone(std::nullopt, olaya, 500), zone(8, olaya, 900) },
            std::nullopt, {} },
    };
    server.scriptAlways("ReservePlace", DevServer::modelReply(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setZones(c.rows);
        server.clearRequests();
        screen.errors.clear();
        screen.queue.clear();
        TripManager::shared().registerInQueue();
        if (c.reserved) {
            ASSERT_TRUE(waitFor([&] { return screen.queue.size() == 1; }));
            ASSERT_EQ(count("ReservePlace"), 1);
            const QJsonObject body = lastBody("ReservePlace");
            EXPECT_EQ(body.value("AirportId"), *c.reserved);
            EXPECT_EQ(body.value("Latitude").toDouble(), olaya.latitude());
            EXPECT_EQ(body.value("Longitude").toDouble(), olaya.longitude());
            EXPECT_EQ(body.size(), 3);
        } else {
            ASSERT_TRUE(server.waitIdle());
            EXPECT_EQ(count("ReservePlace"), 0);
        }
        EXPECT_EQ(screen.errors, c.error.isEmpty() ? QStringList() : QStringList { c.error });
    }
}

TEST_F(CaptainQueueTest, ServerAnswersReachTheCard)
{
    setZones({ zone(1, olaya, 500) });
    server.scriptNext("ReservePlace", DevServer::modelReply(4));
    TripManager::shared().registerInQueue();
    ASSERT_TRUE(waitFor([&] { return !screen.queue.isEmpty(); }));
    EXPECT_TRUE(screen.queue.constLast().hasPlace);
    EXPECT_EQ(screen.queue.constLast().number, 4);
    EXPECT_EQ(screen.enabled, 1);

    for (int code : { 53, 54, 55, 56 }) {
        SCOPED_TRACE(code);
        screen.errors.clear();
        screen.enabled = 0;
        server.scriptNext("ReservePlace", DevServer::errorReply(400, code));
        TripManager::shared().registerInQueue();
        ASSERT_TRUE(waitFor([&] { return !screen.errors.isEmpty(); }));
        EXPECT_EQ(screen.errors, QStringList { CustomAPIError::fromRawValue(code)->message() });
        EXPECT_EQ(screen.enabled, 1);
    }

    // Not available: the loop refuses before any request.
    server.clearRequests();
    screen.errors.clear();
    TripManager::shared().isEnabledToReceiveTrips = false;
    TripManager::shared().registerInQueue();
    EXPECT_EQ(screen.errors, QStringList { L("be_avilable_to_reserve_your_place") });
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(count("ReservePlace"), 0);
}

TEST_F(CaptainQueueTest, TheDevserverQueueMovesAMinuteAtATime)
{
    const QGeoCoordinate ruh(24.9612, 46.701);
    setZones({ zone(1, ruh, 600) });
    backend.deliver({ Location(ruh.latitude(), ruh.longitude()) });
    QCoreApplication::processEvents();
    TripManager::shared().registerInQueue();
    ASSERT_TRUE(waitFor([&] { return !screen.queue.isEmpty(); }));
    EXPECT_EQ(screen.queue.constLast().number, 3);
    // Again: the same place.
    TripManager::shared().registerInQueue();
    ASSERT_TRUE(waitFor([&] { return screen.queue.size() == 2; }));
    EXPECT_EQ(screen.queue.constLast().number, 3);

    server.state().captains.shiftMs = 61'000;
    TripManager::shared().getReservedPlace();
    ASSERT_TRUE(waitFor([&] { return screen.queue.size() == 3; }));
    EXPECT_EQ(screen.queue.constLast().number, 2);
    server.state().captains.shiftMs = 121'000;
    TripManager::shared().getReservedPlace();
    ASSERT_TRUE(waitFor([&] { return screen.queue.size() == 4; }));
    EXPECT_EQ(screen.queue.constLast().number, 1);

    // Outside the zone the server refuses with 55.
    screen.errors.clear();
    server.state().captains.leave(2);
    backend.deliver({ Location(olaya.latitude(), olaya.longitude()) });
    QCoreApplication::processEvents();
    setZones({ zone(1, olaya, 600) });
    TripManager::shared().registerInQueue();
    ASSERT_TRUE(waitFor([&] { return !screen.errors.isEmpty(); }));
    EXPECT_EQ(screen.errors.first(), CustomAPIError(CustomAPIError::notLocatedInVexta).message());
}

TEST_F(CaptainQueueTest, LeavingTheQueue)
{
    server.state().captains.reserve(2, 1, 24.9612, 46.701);
    presenter->removeReservedPlace();
    ASSERT_TRUE(waitFor([&] { return screen.dismissed == 1; }));
    EXPECT_EQ(screen.loaders, 1);
    ASSERT_EQ(screen.queue.size(), 1);
    EXPECT_FALSE(screen.queue.first().hasPlace);
    EXPECT_FALSE(screen.queue.first().number);
    EXPECT_EQ(screen.enabled, 1);
    EXPECT_FALSE(server.state().captains.placeOf(2));

    server.scriptNext("RemoveReservedPlace", DevServer::errorReply(400, 53));
    presenter->removeReservedPlace();
    ASSERT_TRUE(waitFor([&] { return screen.dismissed == 2; }));
    EXPECT_EQ(screen.enabled, 2);
    EXPECT_EQ(screen.errors,
        QStringList { CustomAPIError(CustomAPIError::cannotReserveInVexta).message() });
    EXPECT_EQ(screen.queue.size(), 1);
}

TEST_F(CaptainQueueTest, RegisterAndRefreshAskTheOwnerUnlessAPlaceIsHeld)
{
    setZones({ zone(1, olaya, 500) });
    struct Case {
        const char* name;
        BiometricAuthenticator::Answer answer;
        bool refresh;
        bool cardHoldsPlace;
        bool reserves;
        QString error;
        int enabled;
    };
    const Case cases[] = {
        { "register confirmed", BiometricAuthenticator::Answer::succeed, false, false, true, {},
            0 },
        { "register refused", BiometricAuthenticator::Answer::fail, false, false, false,
            L("biometric_auth_canceled_or_failed"), 0 },
        { "register without biometrics", BiometricAuthenticator::Answer::notAvailable, false, false,
            false, L("biometric_auth_enable_message_for_trips"), 0 },
        { "refresh of a held place", BiometricAuthenticator::Answer::fail, true, true, true, {},
            0 },
        { "refresh without a place, refused", BiometricAuthenticator::Answer::fail, true, false,
            false, L("biometric_auth_canceled_or_failed"), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BiometricAuthenticator::setAnswer(c.answer);
        server.clearRequests();
        screen.errors.clear();
        screen.enabled = 0;
        server.scriptNext("ReservePlace", DevServer::errorReply(400, 56));
        if (c.refresh)
            presenter->refreshQueue(c.cardHoldsPlace);
        else
            presenter->registerInQueue();
        if (c.reserves) {
            ASSERT_TRUE(waitFor([&] { return count("ReservePlace") == 1; }));
            ASSERT_TRUE(waitFor([&] { return !screen.errors.isEmpty(); }));
            EXPECT_EQ(screen.enabled, 1); // the refusal re-enables the card
        } else {
            ASSERT_TRUE(waitFor([&] { return !screen.errors.isEmpty(); }));
            ASSERT_TRUE(server.waitIdle());
            EXPECT_EQ(count("ReservePlace"), 0);
            EXPECT_EQ(screen.errors, QStringList { c.error });
            EXPECT_EQ(screen.enabled, c.enabled);
        }
    }
}

} // namespace
