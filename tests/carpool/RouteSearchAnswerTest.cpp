/*
 * Drives PickCarPopupPresenter through a prebooked search against the local server and checks what
 * reaches its delegate. The fake picker records the callbacks, the fixture prepares one request
 * and one presenter that share it, and search() confirms and waits for the loader to be dismissed.
 * The tests then read the recorded choices and errors, so whatever an earlier search left there
 * has to be cleared before the next expectation. One test covers routes and days with and without
 * trips, the other covers answers that must not open the choice.
 */
#include "app/core/LoaderErrorDelegate.h"
#include "cars/core/PickCarPopupPresenter.h"
#include "net/CustomAPIError.h"
#include "tests/carpool/RouteSearchFixture.h"

namespace {

// The fare picker as its presenter sees it on the prebooked road.
class FakeFarePicker : public QObject,
                       public LoaderErrorDelegate,
                       public PickCarPopupPresenterDelegate {
public:
    int loaders = 0;
    // search() waits for this count to rise, so it marks the end of a request whether it succeeded
    // or failed.
    int dismissed = 0;
    QStringList errors;
    QList<PrebookingAndCarboolingTripsModel> choices;
    void showLoader() override { ++loaders; }
    void dismissLoader() override { ++dismissed; }
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void didLoadCategories(int) override { }
    void didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>&) override { }
    void showChooseTripType(const PrebookingAndCarboolingTripsModel& response,
        const std::shared_ptr<PreboookingRequestModel>&) override
    {
        choices.append(response);
    }
};

struct RouteSearchAnswerTest : RouteSearchFixture {
    static inline const QString searchPath
        = QStringLiteral("/api/GetPrebookingTripOrCarboolingTrips");
    // Declared before the presenter, which is given its address, so it is destroyed after the
    // presenter.
    FakeFarePicker picker;
    std::shared_ptr<PreboookingRequestModel> request
        = std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip);
    std::unique_ptr<PickCarPopupPresenter> presenter;

    void SetUp() override
    {
        RouteSearchFixture::SetUp();
        request->setLocation(olaya.coordinate, false, QStringLiteral("Olaya"));
        request->setLocation(hamra.coordinate, true, QStringLiteral("Al Hamra"));
        request->startDateTimeString = tomorrowUtc(7);
        request->endDateTime = tomorrowUtc(16);
        request->distance = 950;
        presenter = std::make_unique<PickCarPopupPresenter>(&picker, request);
        // The category has to be in the list before selectCategory(0) can pick it by position; its
        // id is 1, not 0.
        presenter->carCategories = { CarCategoryWithCostModel {} };
        presenter->carCategories.first().id = 1;
        presenter->carCategories.first().realCost = 900;
        presenter->selectCategory(0);
    }

    // Takes today's date at UTC+3, adds the days, sets the hour on that clock and converts back to
    // UTC text without a zone suffix. At 22:30 UTC on the 10th Riyadh is already on the 11th, so
    // tomorrow is the 12th: hour 7 gives the 12th at 04:00:00 and hour 0 gives the 11th at
    // 21:00:00.
    static QString tomorrowUtc(int hourRiyadh, int days = 1)
    {
        const QDate tomorrow
            = QDateTime::currentDateTimeUtc().toOffsetFromUtc(3 * 3600).date().addDays(days);
        return QDateTime(tomorrow, QTime(hourRiyadh, 0), QTimeZone(3 * 3600))
            .toUTC()
            .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    }

    void search()
    {
        // Read before confirm() so that a dismissal made during the call still counts, and so that
        // repeated searches in one test work. A failed ASSERT here leaves just this helper, and
        // the calling test runs on.
        const int before = picker.dismissed;
        presenter->confirm();
        ASSERT_TRUE(waitFor([&] { return picker.dismissed > before; }));
    }
};

TEST_F(RouteSearchAnswerTest, PrebookedSearchOpensTheChoiceWithTheRouteSummary)
{
    // A search without trips expects a count of 0 with both prices absent, not prices of 0.
    const struct {
        const char* name;
        Location to;
        QString start;
        qint64 count;
        std::optional<double> low;
        std::optional<double> high;
    } cases[] = {
        { "Olaya to Al Hamra tomorrow", hamra, tomorrowUtc(7), 2, 150, 175 },
        { "Olaya to Malaz", malaz, tomorrowUtc(7), 0, std::nullopt, std::nullopt },
        { "the day after", hamra, tomorrowUtc(7, 2), 0, std::nullopt, std::nullopt },
        // Riyadh's midnight falls on 21:00 UTC: the day asked for is the Riyadh day.
        { "tomorrow from its midnight", hamra, tomorrowUtc(0), 2, 150, 175 },
        { "the day after from its midnight", hamra, tomorrowUtc(0, 2), 0, std::nullopt,
            std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The picker lives through the whole loop, so without this the second case would find two
        // choices.
        picker.choices.clear();
        request->setLocation(c.to.coordinate, true, QStringLiteral("To"));
        request->startDateTimeString = c.start;
        search();
        ASSERT_EQ(picker.choices.size(), 1);
        const PrebookingAndCarboolingTripsModel& found = picker.choices.first();
        ASSERT_TRUE(found.carPoolingSearchResponse);
        EXPECT_EQ(found.carPoolingSearchResponse->tripsCount, c.count);
        EXPECT_EQ(found.carPoolingSearchResponse->lowSeatCost, c.low);
        EXPECT_EQ(found.carPoolingSearchResponse->highSeatCost, c.high);
        ASSERT_TRUE(found.prebookingTrip);
        // The trip in the answer has no id but does carry the caption just sent, so it mirrors the
        // route asked for.
        EXPECT_FALSE(found.prebookingTrip->id);
        EXPECT_EQ(found.prebookingTrip->toCaption, "To");
        EXPECT_TRUE(picker.errors.isEmpty());
    }
    // The request still holds the values of the last case, so its parameters must equal the last
    // body sent.
    EXPECT_EQ(bodies(searchPath).last(), QJsonObject::fromVariantMap(request->parameters()));
}

TEST_F(RouteSearchAnswerTest, UnreadableOrRefusedAnswerShowsItsMessageAndOpensNothing)
{
    // A 200 whose answer does not read is a server fault, not an empty search.
    server.scriptNext(QStringLiteral("GetPrebookingTripOrCarboolingTrips"),
        DevServer::modelReply(
            QJsonObject { { "CarPoolingSearchResponse", QJsonObject { { "TripsCount", "3" } } } }));
    // TripsCount arrives as the text "3" where a number is expected, so decoding fails and the
    // error path runs despite the 200.
    search();
    EXPECT_TRUE(picker.choices.isEmpty());
    EXPECT_EQ(picker.errors,
        QStringList { CustomAPIError(CustomAPIError::internalServerError).message() });

    // The server checks each key's type.
    picker.errors.clear();
    // An unset start is still sent, as an empty string under its key, rather than being left out
    // of the body.
    request->startDateTimeString.reset();
    QJsonObject body = QJsonObject::fromVariantMap(request->parameters());
    EXPECT_EQ(body.value("StartDateTime"), "");
    server.scriptNext(
        QStringLiteral("GetPrebookingTripOrCarboolingTrips"), DevServer::errorReply(400, 48));
    search();
    EXPECT_TRUE(picker.choices.isEmpty());
    // One message is expected; its wording is not compared.
    EXPECT_EQ(picker.errors.size(), 1);
}

} // namespace
