/*
 * Runs the presenter of the date and time step without its view: a fake delegate collects the
 * errors and the requests handed on, and a fixed clock and zone make each result exact. A start is
 * given as a date in startDate and a time passed to setStartTime, which joins the two and checks
 * them against the server's delay. After that confirm writes UTC texts into the shared request
 * model and hands the same object to the delegate.
 */
#include "app/core/LoaderErrorDelegate.h"
#include "prebook/core/PrebookingTripDateTimePresenter.h"
#include "tests/carpool/RouteSearchFixture.h"

namespace {

// Stands in for the view and keeps what it is handed, so a test can check how many errors or
// requests came as well as what they held.
class FakeDateStep : public QObject,
                     public LoaderErrorDelegate,
                     public PrebookingTripDateTimePresenterDelegate {
public:
    QStringList errors;
    QList<std::shared_ptr<PreboookingRequestModel>> next;
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void presentPickCarPopup(const std::shared_ptr<PreboookingRequestModel>& model) override
    {
        next.append(model);
    }
};

// The step on a device at UTC+3 whose clock reads 10:00:00 on 1 May 2024.
struct PrebookingTripDateTimeTest : RouteSearchFixture {
    // A plain offset of 3 * 3600 = 10800 seconds, so neither daylight saving nor the machine's own
    // zone can move the expected times.
    const QTimeZone riyadh = QTimeZone(3 * 3600);
    const QDateTime now { QDate(2024, 5, 1), QTime(10, 0, 0), riyadh };
    std::shared_ptr<PreboookingRequestModel> model
        = std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip);
    // Declared before the presenter and so destroyed after it, which keeps the delegate alive as
    // long as the presenter may call it.
    FakeDateStep step;
    std::unique_ptr<PrebookingTripDateTimePresenter> presenter;

    void SetUp() override
    {
        RouteSearchFixture::SetUp();
        clock.setCurrentDateTime(now);
        model->setLocation(olaya.coordinate, false, QStringLiteral("Olaya"));
        model->setLocation(hamra.coordinate, true, QStringLiteral("Al Hamra"));
        presenter = std::make_unique<PrebookingTripDateTimePresenter>(model);
        // Has to be the zone that at() uses, or 18:30 would not be written as 15:30 UTC.
        presenter->localZone = riyadh;
        presenter->setDelegate(&step);
    }

    // Counts days from the fixture's date: at(1, 7, 0) is 07:00 on 2 May 2024 at UTC+3.
    QDateTime at(int daysAhead, int hour, int minute) const
    {
        return QDateTime(now.date().addDays(daysAhead), QTime(hour, minute), riyadh);
    }
};

TEST_F(PrebookingTripDateTimeTest, StartMustLieTheServerDelayAhead)
{
    // The limit is inclusive: at 10:00 with a delay of 10, a start at 10:10 passes and one at
    // 10:09 fails. minutesNamed is the number the error must show; accepted rows hold 0, which is
    // not read.
    const struct {
        const char* name;
        std::optional<qint64> delay; // nothing: no metadata at all
        QDateTime start;
        bool accepted;
        int minutesNamed;
    } cases[] = {
        { "exactly 10 min ahead", 10, at(0, 10, 10), true, 0 },
        { "9 min ahead", 10, at(0, 10, 9), false, 10 },
        { "no metadata: 10", std::nullopt, at(0, 10, 9), false, 10 },
        { "no metadata: 10 ahead", std::nullopt, at(0, 10, 10), true, 0 },
        { "past time today", 10, at(0, 7, 0), false, 10 },
        { "the same time tomorrow", 10, at(1, 7, 0), true, 0 },
        { "a delay of 60", 60, at(0, 10, 30), false, 60 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The metadata is shared by the whole application, so each row sets or clears it;
        // otherwise "no metadata" would run with the delay of the row before.
        if (c.delay)
            setMetaData(std::nullopt, c.delay);
        else
            AppConstants::shared().appMetaData.reset();
        step.errors.clear();
        // The date has to be in place before setStartTime joins it with the time: 07:00 is refused
        // for 1 May and accepted for 2 May.
        presenter->startDate = c.start;
        // Only the time of day counts of the time given.
        const QDateTime time(QDate(2000, 1, 1), c.start.time(), riyadh);
        EXPECT_EQ(presenter->setStartTime(time), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(presenter->startDateTime, c.start);
            EXPECT_TRUE(step.errors.isEmpty());
        } else {
            // Several refused rows follow an accepted one, so empty values here show that a
            // refusal drops the earlier start as well.
            EXPECT_FALSE(presenter->startTime);
            EXPECT_FALSE(presenter->startDateTime);
            ASSERT_EQ(step.errors.size(), 1);
            EXPECT_TRUE(step.errors.first().contains(QString::number(c.minutesNamed)))
                << step.errors.first().toStdString();
            // The number must have taken the place of the message's placeholder.
            EXPECT_FALSE(step.errors.first().contains("%d"));
        }
    }
}

TEST_F(PrebookingTripDateTimeTest, ConfirmWritesTheUtcStartAndEndThenTheFarePicker)
{
    // The written texts must be the same under both layout directions, with and without a
    // duration.
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        for (const std::optional<double> duration :
            { std::optional<double>(3600), std::optional<double>() }) {
            SCOPED_TRACE(
                QString("%1 %2").arg(int(direction)).arg(duration.value_or(-1)).toStdString());
            QGuiApplication::setLayoutDirection(direction);
            model->duration = duration;
            step.next.clear();
            // The 09:00 in this date must not count, since setStartTime puts 18:30 in its place.
            presenter->startDate = at(0, 9, 0);
            ASSERT_TRUE(presenter->setStartTime(at(0, 18, 30)));
            presenter->confirm();
            EXPECT_EQ(model->startDateTimeString, "2024-05-01T15:30:00");
            // 18:30 at UTC+3 is 15:30 UTC. A duration of 3600 seconds moves the end to 16:30;
            // without one the end equals the start.
            EXPECT_EQ(model->endDateTime, duration ? "2024-05-01T16:30:00" : "2024-05-01T15:30:00");
            EXPECT_EQ(model->startDateTime, at(0, 18, 30));
            ASSERT_EQ(step.next.size(), 1);
            EXPECT_EQ(step.next.first(), model) << "the same request object";
        }
    }
    // The direction belongs to the whole application, so it is put back for the tests that run
    // after this one.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    // The search is logged with the request's and the passenger's properties.
    const QList<ProductAnalytics::Event> logged = events("Ride_Search_Initiated");
    // The last event comes from the loop's final pass, which has no duration, so EndDateTime is
    // expected even then.
    ASSERT_FALSE(logged.isEmpty());
    const QVariantMap props = logged.constLast().properties;
    EXPECT_EQ(props.value("FromCaption"), "Olaya");
    EXPECT_EQ(props.value("ToCaption"), "Al Hamra");
    EXPECT_EQ(props.value("StartDateTime"), "2024-05-01T15:30:00");
    EXPECT_TRUE(props.contains("EndDateTime"));
    EXPECT_TRUE(props.contains("TripType"));
    EXPECT_EQ(props.value("PhoneNumber"), "501234567");

    // Without a time nothing is written.
    auto fresh = std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip);
    PrebookingTripDateTimePresenter empty(fresh);
    empty.setDelegate(&step);
    step.errors.clear();
    // The date alone is set, to show that confirm also needs an accepted time.
    empty.startDate = now;
    empty.confirm();
    EXPECT_EQ(step.errors, QStringList { L(QStringLiteral("Please select trip date and time")) });
    EXPECT_FALSE(fresh->startDateTimeString);
}

} // namespace
