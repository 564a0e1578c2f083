/*
 * Drives the date and time step of a prebooking through its real widgets and checks what reaches
 * the shared request model. The fixture fixes the clock and the zone, presents the screen over a
 * root controller and replaces the next step, the car picker, with a stub that records the model
 * it is given. Closing must leave the model untouched, while submitting writes the start as UTC
 * text and hands the same model on. The second test does this just after local midnight, when the
 * local day and the UTC day differ.
 */
#include "prebook/PrebookingTripDateTimeVC.h"
#include "app/Screens.h"
#include "prebook/PrebookScreens.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/TimePickerView.h"

#include "ui/DatePicker.h"
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

namespace {

// The date step on a device at UTC+3 whose clock reads 10:00 on 1 May 2024, over a
// plain root screen.
struct PrebookingTripDateTimeVCTest : AppDelegateFixture {
    // A fixed offset of three hours, so no daylight saving rule can shift the expected times.
    const QTimeZone riyadh = QTimeZone(3 * 3600);
    const QDateTime now { QDate(2024, 5, 1), QTime(10, 0, 0), riyadh };
    std::shared_ptr<PreboookingRequestModel> model
        = std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip);
    std::unique_ptr<Window> window;
    QPointer<ViewController> root;
    QList<std::shared_ptr<PreboookingRequestModel>> pickers;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        clock.setCurrentDateTime(now);
        PrebookScreens::install();
        // Stands in for the car picker: it notes which model was passed on and returns a bare
        // controller for the date screen to present.
        Screens::cars.pickCarPopup = [this](const std::shared_ptr<PreboookingRequestModel>& m) {
            pickers.append(m);
            return new ViewController;
        };
        window = std::make_unique<Window>();
        root = new ViewController;
        window->setRootViewController(root);
        window->show();
    }
    void TearDown() override
    {
        // The window goes first, while the clock and server its screens may use still exist. The
        // picker is then cleared because it captures this fixture.
        window.reset();
        Screens::cars.pickCarPopup = {};
        Screens::prebook = {};
        AppDelegateFixture::TearDown();
    }

    PrebookingTripDateTimeVC* open()
    {
        auto* screen = qobject_cast<PrebookingTripDateTimeVC*>(
            Screens::prebook.prebookingTripDateTime(model));
        // Set before presenting, so the first dates shown are worked out at UTC+3 and not in the
        // zone of the machine running the test.
        screen->presenter.localZone = riyadh;
        root->present(screen, false);
        // Handling one event can post another, so a single pass might return before the screen has
        // settled.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return screen;
    }
};

TEST_F(PrebookingTripDateTimeVCTest, CloseLeavesTheRequestAndSubmitGoesToTheFarePicker)
{
    QPointer<PrebookingTripDateTimeVC> screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->datePickerView->minimumDate(), now.date());
    // Counted before the tap, so requests sent while opening are not blamed on closing.
    const qsizetype sent = server.requests().size();
    ASSERT_TRUE(UserTaps::tap(screen->closeButton));
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_FALSE(model->startDateTime);
    EXPECT_FALSE(model->startDateTimeString);
    EXPECT_EQ(server.requests().size(), sent);
    EXPECT_TRUE(pickers.isEmpty());

    // Tomorrow 07:00 goes on with the same request.
    screen = open();
    screen->datePickerView->setSelectedDate(now.date().addDays(1));
    screen->timePickerView->timePicker()->setTime(QTime(7, 0));
    ASSERT_TRUE(UserTaps::tap(screen->submitButton));
    ASSERT_EQ(pickers.size(), 1);
    EXPECT_EQ(pickers.first(), model);
    // 07:00 on 2 May at UTC+3 is 04:00 UTC. The text carries no zone mark.
    EXPECT_EQ(model->startDateTimeString, "2024-05-02T04:00:00");
    EXPECT_TRUE(screen->presentedViewController());
}

TEST_F(PrebookingTripDateTimeVCTest, TodayIsTheDevicesDayJustAfterItsMidnight)
{
    // 00:30 on 2 January in Riyadh is 21:30 on 1 January in UTC; the clock may hand that
    // moment in either zone.
    const QDateTime moment(QDate(2027, 1, 1), QTime(21, 30), QTimeZone::utc());
    // Both readings are the same instant. A screen that took the date straight from the UTC
    // reading would show 1 January and fail the first pass.
    for (const QDateTime& reading : { moment, moment.toTimeZone(riyadh) }) {
        SCOPED_TRACE(reading.toString(Qt::ISODateWithMs).toStdString());
        clock.setCurrentDateTime(reading);
        QPointer<PrebookingTripDateTimeVC> screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->datePickerView->minimumDate(), QDate(2027, 1, 2));
        EXPECT_EQ(screen->datePickerView->selectedDate(), QDate(2027, 1, 2));
        EXPECT_EQ(screen->timePickerView->timePicker()->time(), QTime(0, 30));
        // Tomorrow at the time shown is a day from now.
        screen->datePickerView->setSelectedDate(QDate(2027, 1, 3));
        ASSERT_TRUE(UserTaps::tap(screen->submitButton));
        // 00:30 on 3 January at UTC+3 is 21:30 UTC on 2 January, 24 hours after the clock's
        // moment.
        EXPECT_EQ(model->startDateTimeString, "2027-01-02T21:30:00");
        // Frees the root for the next pass. The model is shared by both passes, so the second
        // screen opens with a start text already stored and must still show the clock's day.
        root->dismiss(false);
        ASSERT_FALSE(root->presentedViewController());
    }
}

} // namespace
