/*
 * Pins down which buttons, cards and messages a trip offers, depending on its type, its status and
 * the kind of user looking at it. Most rules are checked through tables of text rows: expectRow
 * sets the user, runs a rule over the list of statuses and compares each answer with one
 * character. The remaining tests cover status titles, progress texts, empty-list errors and type
 * names. The lists of statuses and types fix the meaning of each position in the tables, so they
 * and the tables must change together.
 */
#include "tests/trips/TripTestSupport.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "trips/core/TripProgressMessage.h"
#include "trips/core/TripStatuses.h"
#include "trips/core/TripTypes.h"
#include "trips/core/TripTypesApis.h"

#include <functional>

// Each table row reads, for the statuses absent, 1 to 7 and 9 in that order, S where
// the element is shown and . where it is hidden.
namespace {
using Id = std::optional<qint64>;
// The position in this list is the position in a row, so each row needs nine characters. Index 8
// is status 9, a value TripStatuses does not know.
const QList<Id> statuses { std::nullopt, 1, 2, 3, 4, 5, 6, 7, 9 };
// The absent type and 7 are here to show that the rules treat a missing or unknown type like type
// 1.
const QList<Id> types { std::nullopt, 1, 2, 3, 4, 7 };

struct User {
    const char* name;
    // Empty stands for a session without a user type, which the rules must handle as a third case.
    std::optional<UserType> type;
};
const User captain { "captain", UserType::captain };
const User passenger { "passenger", UserType::passenger };
const User nobody { "none", std::nullopt };

QString describe(Id id)
{
    return id ? QString::number(*id) : QStringLiteral("absent");
}

struct TripRules : TripRecordTest {
    // Checks hidden(status) against a row of the table for one user.
    void expectRow(const User& user, const char* row, const std::function<bool(Id)>& hidden,
        const QString& context = {})
    {
        // The rules take no user argument, so the user type has to be set before the first one is
        // called.
        setMode(user.type);
        for (int i = 0; i < statuses.size(); ++i) {
            // Rows mark what is shown while the rules answer whether something is hidden, hence
            // the negation below. In "..S......" the S is at index 2, so the element shows for
            // status 2 and no other.
            const bool shown = row[i] == 'S';
            EXPECT_EQ(hidden(statuses[i]), !shown)
                << user.name << ", status " << describe(statuses[i]).toStdString() << " "
                << context.toStdString();
        }
    }
};
} // namespace

TEST_F(TripRules, StatusOnlyRules)
{
    // Rules with further arguments are wrapped in lambdas that fix them, leaving the status as the
    // one input. Without a user type, a button shows as it does for the side that has it: finish
    // as for the captain, tax invoice as for the passenger. The arrived and start buttons take
    // turns for absent status and status 1, so the captain sees one or the other, depending on the
    // arrival flag.
    const struct {
        const char* rule;
        std::function<bool(Id)> hidden;
        const char* captainRow;
        const char* passengerRow;
        const char* nobodyRow;
    } table[] = {
        { "finish", TripDetailsCodableModel::isFinishButtonHidden, "..S......", ".........",
            "..S......" },
        { "tax invoice", TripDetailsCodableModel::isTaxInvoiceHidden, ".........", "...S.....",
            "...S....." },
        { "rate or report, not done",
            [](Id s) { return TripDetailsCodableModel::isFeedbackButtonHidden(s, false); },
            ".........", "...S.....", "...S....." },
        { "rate or report, done",
            [](Id s) { return TripDetailsCodableModel::isFeedbackButtonHidden(s, true); },
            ".........", ".........", "........." },
        { "arrived, not yet arrived",
            [](Id s) { return TripDetailsCodableModel::isArrivedButtonHidden(s, false); },
            "SS.......", ".........", "SS......." },
        { "arrived, arrived",
            [](Id s) { return TripDetailsCodableModel::isArrivedButtonHidden(s, true); },
            ".........", ".........", "........." },
        { "start, not yet arrived",
            [](Id s) { return TripDetailsCodableModel::isStartButtonHidden(s, false); },
            ".........", ".........", "........." },
        { "start, arrived",
            [](Id s) { return TripDetailsCodableModel::isStartButtonHidden(s, true); }, "SS.......",
            ".........", "SS......." },
        { "payment view",
            [](Id s) { return TripDetailsCodableModel::isPaymentViewHidden(s, 2, 1, 1); },
            ".........", ".........", "........." },
    };
    for (const auto& r : table) {
        expectRow(captain, r.captainRow, r.hidden, QString::fromLatin1(r.rule));
        expectRow(passenger, r.passengerRow, r.hidden, QString::fromLatin1(r.rule));
        expectRow(nobody, r.nobodyRow, r.hidden, QString::fromLatin1(r.rule));
    }
}

// A captain gets no contact element in any of these cases. Other users need a viewer reservation
// status of 2 and a trip status that is absent, 1 or 2; with viewer status 1, 6 or absent the
// element stays hidden.
TEST_F(TripRules, ContactFollowsTheViewersAcceptedReservation)
{
    const struct {
        Id viewer;
        const char* captainRow;
        const char* otherRow;
    } table[] = {
        { std::nullopt, ".........", "........." },
        { 1, ".........", "........." },
        { 2, ".........", "SSS......" },
        { 6, ".........", "........." },
    };
    for (const auto& r : table) {
        const auto hidden
            = [&](Id s) { return TripDetailsCodableModel::isContactHidden(s, r.viewer); };
        const QString context = QStringLiteral("viewer ") + describe(r.viewer);
        expectRow(captain, r.captainRow, hidden, context);
        expectRow(passenger, r.otherRow, hidden, context);
        expectRow(nobody, r.otherRow, hidden, context);
    }
}

// The captain's rows do not change with the viewer status. For other users it matters with type 1
// and with types treated like it: type 7 with viewer status 2 shows the button for absent status
// and status 1, while type 1 with viewer status 6 hides it throughout. Types 3 and 4 also allow
// cancelling at statuses 6 and 9.
TEST_F(TripRules, CancelByTypeStatusUserAndViewer)
{
    // type, viewer status, then the rows of captain, passenger and none.
    const struct {
        Id type;
        Id viewer;
        const char* captainRow;
        const char* otherRow;
    } table[] = {
        { std::nullopt, std::nullopt, "SS.......", "........." },
        { 1, 1, "SS.......", "........." },
        { 1, 2, "SS.......", "SS......." },
        { 1, 6, "SS.......", "........." },
        { 7, 2, "SS.......", "SS......." },
        { 2, std::nullopt, "SS.......", "SS......." },
        { 3, std::nullopt, "SS....S.S", "SS....S.S" },
        { 4, 1, "SS....S.S", "SS....S.S" },
    };
    for (const auto& r : table) {
        const auto hidden = [&](Id s) {
            return TripDetailsCodableModel::isCancelButtonHidden(r.type, s, r.viewer);
        };
        const QString context = QStringLiteral("type ") + describe(r.type)
            + QStringLiteral(", viewer ") + describe(r.viewer);
        expectRow(captain, r.captainRow, hidden, context);
        expectRow(passenger, r.otherRow, hidden, context);
        expectRow(nobody, r.otherRow, hidden, context);
    }
}

TEST_F(TripRules, TypeAndStatusRules)
{
    // Rows per type in the order of `types`: absent, 1, 2, 3, 4, 7.
    const struct {
        // Each list needs six rows, one per entry of types. Adding a passenger is for the captain
        // on type 1 and the types treated like it. Tracking is the same for all three users:
        // status 2 is enough for each type, and type 2 also shows it for absent status and status
        // 1.
        const char* rule;
        std::function<bool(Id, Id)> hidden;
        QList<const char*> captainRows;
        QList<const char*> otherRows;
    } table[] = {
        { "add passenger", TripDetailsCodableModel::isAddPassengerButtonHidden,
            { "SS.......", "SS.......", ".........", ".........", ".........", "SS......." },
            { ".........", ".........", ".........", ".........", ".........", "........." } },
        { "track", TripDetailsCodableModel::isTrackButtonHidden,
            { "..S......", "..S......", "SSS......", "..S......", "..S......", "..S......" },
            { "..S......", "..S......", "SSS......", "..S......", "..S......", "..S......" } },
        // Here S marks where the rule answers true (an open request).
        { "open prebooking request",
            [](Id t, Id s) { return !TripDetailsCodableModel::isOpenPrebookingRequest(t, s); },
            { ".........", ".........", ".........", ".....SSSS", ".....SSSS", "........." },
            { ".........", ".........", ".........", ".....SSSS", ".....SSSS", "........." } },
    };
    // The index t picks the type and its row together. For type 3 the prebooking row is
    // ".....SSSS", so requests count as open at statuses 5, 6, 7 and 9; that rule is negated in
    // the table because expectRow expects a function that answers hidden.
    for (const auto& r : table) {
        for (int t = 0; t < types.size(); ++t) {
            const auto hidden = [&](Id s) { return r.hidden(types[t], s); };
            const QString context
                = QString::fromLatin1(r.rule) + QStringLiteral(", type ") + describe(types[t]);
            expectRow(captain, r.captainRows[t], hidden, context);
            expectRow(passenger, r.otherRows[t], hidden, context);
            expectRow(nobody, r.otherRows[t], hidden, context);
        }
    }
}

TEST_F(TripRules, CardsByTypeAndUser)
{
    // Shown captain card / guide card for carpooling, private, prebooking, tourism.
    const struct {
        User user;
        const char* driverCard;
        const char* guideCard;
    } table[] = {
        { captain, "....", "...." },
        { passenger, "SSS.", "...S" },
        { nobody, "SSS.", "...S" },
    };
    for (const auto& r : table) {
        setMode(r.user.type);
        for (int i = 0; i < 4; ++i) {
            // Raw values start at 1 and the card strings at 0, so index 3 is type 4. That is where
            // the guide card replaces the driver card for users other than the captain.
            const TripTypes type = *TripTypes::fromRawValue(i + 1);
            EXPECT_EQ(type.hidesDriverView(), r.driverCard[i] != 'S')
                << r.user.name << " " << i + 1;
            EXPECT_EQ(type.hidesTourGuideView(), r.guideCard[i] != 'S')
                << r.user.name << " " << i + 1;
        }
    }
    // ruleType falls back to carpooling for a missing or unknown type, which is why the rows for
    // absent and 7 equal those of type 1 in the tables above. fromRawValue rejects such numbers
    // instead; 0 and 5 are the values just outside its range.
    EXPECT_EQ(TripTypes::ruleType(std::nullopt), TripTypes::carpooling);
    EXPECT_EQ(TripTypes::ruleType(7), TripTypes::carpooling);
    EXPECT_FALSE(TripTypes::fromRawValue(0));
    EXPECT_FALSE(TripTypes::fromRawValue(5));
}

TEST_F(TripRules, StatusTitlesAndProgressMessages)
{
    // 0 and 8 lie just outside the valid range, whose last value is 7.
    EXPECT_FALSE(TripStatuses::fromRawValue(0));
    EXPECT_FALSE(TripStatuses::fromRawValue(8));
    EXPECT_EQ(TripStatuses::fromRawValue(5)->title(), QStringLiteral("Canceled, no booking"));
    setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(TripStatuses(TripStatuses::finished).title(), QStringLiteral("انتهت"));
    // The progress texts compared at the end of this test are English, so the language has to be
    // switched back first.
    setLanguage(QStringLiteral("en"));

    // Status 2 wins over the arrival flag. For status 1 the flag chooses between the two pickup
    // messages, and an absent status with the flag set gives the arrived message as well. The
    // other statuses listed give no message, which the table writes as an empty key.
    const struct {
        Id status;
        bool arrived;
        const char* key;
    } progress[] = {
        { 2, false, "driver_on_the_way_to_destination" },
        { 2, true, "driver_on_the_way_to_destination" },
        { 1, false, "driver_on_the_way_to_you" },
        { std::nullopt, true, "driver_arrived" },
        { 1, true, "driver_arrived" },
        { 3, true, "" },
        { 4, false, "" },
        { 9, true, "" },
    };
    for (const auto& p : progress) {
        const QString key = QString::fromLatin1(p.key);
        // This proves which key is chosen. Both sides use the same lookup, so a wrong wording
        // would go unnoticed; the literal texts below cover that.
        EXPECT_EQ(tripProgressMessage(p.status, p.arrived), key.isEmpty() ? QString() : L(key))
            << describe(p.status).toStdString() << " " << p.arrived;
    }
    // One title serves both sides of the ride: it names no one.
    EXPECT_EQ(tripProgressMessage(1, true), QStringLiteral("Arrived at the pickup point"));
    EXPECT_EQ(tripProgressMessage(1, false), QStringLiteral("On the way to the pickup point"));
}

TEST_F(TripRules, EmptyListMessagesByKindAndTab)
{
    // The argument of emptyListError chooses the tab: true for current, false for previous. The
    // carpool search gives the same error for both, and the passenger's prebooking list speaks of
    // offers where the driver's speaks of prebooking trips.
    const struct {
        TripTypesApis::Case kind;
        CustomAPIError current;
        CustomAPIError previous;
    } table[] = {
        { TripTypesApis::findCarpoolingTrips, CustomAPIError::noCurrentOffersFound,
            CustomAPIError::noCurrentOffersFound },
        { TripTypesApis::getPrebookingTripsForDriver, CustomAPIError::noCurrentPrebookingTripsFound,
            CustomAPIError::noPreviousPrebookingTripsFound },
        { TripTypesApis::getPrebookingTripsForPassenger, CustomAPIError::noCurrentOffersFound,
            CustomAPIError::noPreviousOffersFound },
        { TripTypesApis::getTourismTripsForDriver, CustomAPIError::noCurrentTourismFound,
            CustomAPIError::noPreviousTourismFound },
        { TripTypesApis::getTripsForDriver, CustomAPIError::noCurrentTripsFound,
            CustomAPIError::noPreviousTripsFound },
        { TripTypesApis::getTripsForPassenger, CustomAPIError::noCurrentTripsFound,
            CustomAPIError::noPreviousTripsFound },
    };
    for (const auto& r : table) {
        const TripTypesApis kind(r.kind);
        EXPECT_EQ(kind.emptyListError(true).rawValue(), r.current.rawValue()) << r.kind;
        EXPECT_EQ(kind.emptyListError(false).rawValue(), r.previous.rawValue()) << r.kind;
    }
    // The kind also carries its request parameters, which must come back unchanged.
    const TripTypesApis search(TripTypesApis::findCarpoolingTrips, { { "Page", 0 } });
    EXPECT_EQ(search.parameters().value("Page"), 0);
}

TEST_F(TripRules, TripTypeTitlePrefersTheRightToLeftName)
{
    // Checked before any metadata is assigned in this test; the next step repeats it with metadata
    // that has no type list. Both must give an empty title and not fail.
    EXPECT_EQ(TripTypes(TripTypes::tourismTour).title(), QString());
    AppConstants::shared().appMetaData = MetaDataModel {};
    EXPECT_EQ(TripTypes(TripTypes::tourismTour).title(), QString());
    BaseNameModel english;
    english.id = 2;
    english.nameEN = QStringLiteral("Private");
    BaseNameModel both;
    both.id = 4;
    both.nameEN = QStringLiteral("Tourism");
    both.nameLT = QStringLiteral("سياحة");
    // Titles are looked up by id in this list. Type 4 has both names and yields the Arabic one,
    // type 2 falls back to its English name, and type 1 is not listed, so its title is empty.
    AppConstants::shared().appMetaData->tripTypes = QList { english, both };
    EXPECT_EQ(TripTypes(TripTypes::tourismTour).title(), QStringLiteral("سياحة"));
    EXPECT_EQ(TripTypes(TripTypes::privateTrip).title(), QStringLiteral("Private"));
    EXPECT_EQ(TripTypes(TripTypes::carpooling).title(), QString());
}
