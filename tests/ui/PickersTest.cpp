/*
 * Exercises the date and time popups, the block of steppers, the calendar and the wheel pickers
 * through taps and setters. The popups are presented on the fixture's screen and their
 * confirmations are collected by a recording delegate, while the calendar and the bare pickers
 * stand alone on the stack. Each widget is checked two ways: by the value it holds or reports, and
 * by the text it shows. Language and layout direction are global state, so a test sets them before
 * it builds the widget whose digits, names and order it reads.
 */
#include "tests/support/UserTaps.h"
#include "tests/ui/PopupTestFixture.h"
#include "ui/CalendarView.h"
#include "ui/ChooseDatePopup.h"
#include "ui/ChooseTimePopup.h"
#include "ui/IncrementDecrementPickerView.h"
#include "ui/PickerWheel.h"
#include "ui/TimePickerView.h"

#include "ui/DatePicker.h"
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

namespace {
// Records confirmations in the order they arrive, so a test can tell both how often a popup
// reported and what. One recorder serves both kinds of popup, with a list for each.
struct Chooser : QObject, ChooseDatePopupDelegate, ChooseTimePopupDelegate {
    QList<QDateTime> dates;
    QList<QDateTime> times;
    void didChooseDate(const QDateTime& date) override { dates.append(date); }
    void didChooseTime(const QDateTime& time) override { times.append(time); }
};

struct PickersTest : PopupTestFixture { };
} // namespace

TEST_F(PickersTest, DatePopupOffersNothingBeforeTheMomentItOpened)
{
    Chooser chooser;
    // Read before the popup is built: the popup takes its own minimum later, so that minimum can
    // only be equal or greater. Read afterwards, the comparison could fail by a few milliseconds.
    const QDateTime before = QDateTime::currentDateTime();
    auto* popup = new ChooseDatePopup;
    popup->delegate = &chooser;
    screen->present(popup, false);
    EXPECT_EQ(popup->confirmButton()->text(), QStringLiteral("Confirm date"));
    EXPECT_GE(popup->minimumDate(), before);
    EXPECT_EQ(popup->datePickerView()->minimumDate(), before.date());

    // Three days ago lies below the minimum. Confirming still reports once, but with a moment that
    // is not before the minimum.
    popup->datePickerView()->setSelectedDate(before.date().addDays(-3));
    ASSERT_TRUE(UserTaps::tap(popup->confirmButton()));
    ASSERT_EQ(chooser.dates.size(), 1);
    EXPECT_GE(chooser.dates.first(), popup->minimumDate());

    // Five days ahead is within range and must come through unchanged. Only the day is compared,
    // since the test does not fix a time of day.
    popup->datePickerView()->setSelectedDate(before.date().addDays(5));
    ASSERT_TRUE(UserTaps::tap(popup->confirmButton()));
    ASSERT_EQ(chooser.dates.size(), 2);
    EXPECT_EQ(chooser.dates.last().date(), before.date().addDays(5));
    EXPECT_EQ(screen->presentedViewController(), popup); // the delegate dismisses it
}

TEST_F(PickersTest, ConfirmWithoutDelegateDoesNothingAndAnOutsideTouchDismisses)
{
    // Made on the heap so that it can be destroyed while the popup is still on screen.
    auto* chooser = new Chooser;
    auto* popup = new ChooseTimePopup;
    popup->delegate = chooser;
    screen->present(popup, false);
    EXPECT_EQ(popup->confirmButton()->text(), QStringLiteral("Confirm time"));
    // The popup's delegate is now gone. The tap that follows must reach nobody, leave the popup
    // presented and not touch the deleted object.
    delete chooser;
    ASSERT_TRUE(UserTaps::tap(popup->confirmButton()));
    EXPECT_EQ(screen->presentedViewController(), popup);
    // The point is in the popup's own coordinates, close to its top left corner and so clear of
    // the content, which makes it an outside touch.
    ASSERT_TRUE(UserTaps::tapAt(popup, QPoint(3, 3)));
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(PickersTest, TimePopupReportsThePickersTimeWhateverTheSteppersShow)
{
    Chooser chooser;
    auto* popup = new ChooseTimePopup;
    popup->delegate = &chooser;
    screen->present(popup, false);
    TimePickerView* block = popup->timePickerView();
    EXPECT_EQ(block->headerLabel()->text(), QStringLiteral("Time"));
    // The picker is set first and the steppers are moved afterwards, so a stepper that wrote
    // through to the picker would spoil 17:45 before the confirmation.
    block->timePicker()->setTime(QTime(17, 45));
    block->hourPickerView()->incrementValue();
    block->minutePickerView()->incrementValue();
    block->amPmPickerView()->incrementValue();
    EXPECT_EQ(block->amPmPickerView()->valueLabel()->text(), QStringLiteral("PM"));
    ASSERT_TRUE(UserTaps::tap(popup->confirmButton()));
    ASSERT_EQ(chooser.times.size(), 1);
    // Only the time of day is compared; the date that the reported value carries is not checked.
    EXPECT_EQ(chooser.times.first().time(), QTime(17, 45));
    // The steppers would seem to set a time they do not: they are not on screen.
    EXPECT_FALSE(block->hourPickerView()->isVisible());
    EXPECT_TRUE(block->timePicker()->isVisible());
}

TEST_F(PickersTest, SteppersStopAtBothEnds)
{
    TimePickerView block;
    // For each stepper, the number of values it holds and the texts at its two ends.
    const struct {
        IncrementDecrementPickerView* stepper;
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        { block.hourPickerView(), 12, "1", "12" },
        { block.minutePickerView(), 60, "00", "59" },
        { block.amPmPickerView(), 2, "AM", "PM" },
    };
    for (const auto& c : cases) {
        QStringList told;
        // The callback refers to a list that lives for this pass only, so a stepper must not
        // change its value after its own pass.
        c.stepper->valueChanged = [&](const QString& text) { told.append(text); };
        ASSERT_EQ(c.stepper->values().size(), c.count);
        EXPECT_EQ(c.stepper->valueLabel()->text(), QString::fromLatin1(c.first));
        // At index 0 a decrement neither wraps round to the last value nor tells the listener.
        c.stepper->decrementValue();
        EXPECT_EQ(c.stepper->currentValueIndex(), 0);
        EXPECT_TRUE(told.isEmpty());
        // Three presses more than there are values run well past the end. For the hours that is 15
        // presses, of which 11 move the index from 0 to 11 and the other four do nothing, so the
        // listener hears 11 texts.
        for (int i = 0; i < c.count + 3; ++i)
            // The block keeps its steppers off screen: they are pressed directly.
            QTest::mouseClick(c.stepper->upButton(), Qt::LeftButton);
        EXPECT_EQ(c.stepper->currentValueIndex(), c.count - 1);
        EXPECT_EQ(c.stepper->valueLabel()->text(), QString::fromLatin1(c.last));
        EXPECT_EQ(told.size(), c.count - 1);
        EXPECT_EQ(told.last(), QString::fromLatin1(c.last));
        // One step back from the end still works after the surplus presses: the hours go from
        // index 11 to 10, so the presses past the end were not stored up.
        QTest::mouseClick(c.stepper->downButton(), Qt::LeftButton); // off screen, as above
        EXPECT_EQ(c.stepper->currentValueIndex(), c.count - 2);
    }
    // With a single value both ends coincide. Neither direction moves, and the up button stays
    // enabled even so.
    IncrementDecrementPickerView single;
    single.setValues({ QStringLiteral("only") }, 0);
    single.incrementValue();
    single.decrementValue();
    EXPECT_EQ(single.currentValueIndex(), 0);
    EXPECT_EQ(single.valueLabel()->text(), QStringLiteral("only"));
    EXPECT_TRUE(single.upButton()->isEnabled());
}

TEST_F(PickersTest, TheTimeReadsHoursFirstInTheArabicLayout)
{
    // Only the direction changes here; the stored language is still the "en" of SetUp. The Arabic
    // digits and day period expected below therefore have to follow from the direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TimePickerView block;
    block.resize(358, 300);
    block.show();
    // 18:45 is 6:45 in the evening. The text pads the hour to two digits, while the hour wheel
    // shows a single one.
    block.timePicker()->setTime(QTime(18, 45));
    // In the Arabic interface's digits and day period, the hour on the left.
    EXPECT_EQ(block.timePicker()->text(), QString::fromUtf8("٠٦:٤٥ م"));
    const QList<PickerWheel*> wheels = block.timePicker()->wheels();
    EXPECT_EQ(wheels[0]->currentText(), QString::fromUtf8("٦"));
    EXPECT_EQ(wheels[2]->currentText(), QString::fromUtf8("م"));
    // A right-to-left layout would normally mirror the row and put the first wheel on the right;
    // the time must keep its hours on the left.
    EXPECT_LT(wheels[0]->x(), wheels[2]->x());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The calendars follow the interface's language and the Kingdom's week, with the app's
// own month bar and cells a finger can hit.
TEST_F(PickersTest, CalendarsFollowTheLanguageAndTheKingdomsWeek)
{
    const struct {
        const char* language;
        const char* january;
    } cases[] = {
        { "en", "January 2027" },
        { "ar", "يناير ٢٠٢٧" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(QString::fromLatin1(c.language));
        CalendarView calendar;
        calendar.resize(358, calendar.minimumHeight());
        // The first of January is the earliest day, which makes January the first month that can
        // be reached and lets the button checks below start at that edge.
        calendar.setMinimumDate(QDate(2027, 1, 1));
        calendar.setCurrentPage(2027, 1);
        calendar.show();
        // Lets the pending layout work run, so that the visibility and row heights read below are
        // settled.
        QCoreApplication::processEvents();
        EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Sunday);
        EXPECT_EQ(calendar.monthLabel()->text(), QString::fromUtf8(c.january));
        // The weekend is Friday and Saturday, drawn apart from the working days.
        EXPECT_EQ(calendar.weekdayTextFormat(Qt::Friday).foreground(),
            calendar.weekdayTextFormat(Qt::Saturday).foreground());
        EXPECT_NE(calendar.weekdayTextFormat(Qt::Friday).foreground(),
            calendar.weekdayTextFormat(Qt::Sunday).foreground());
        EXPECT_TRUE(CalendarView::isWeekend(Qt::Friday));
        EXPECT_FALSE(CalendarView::isWeekend(Qt::Sunday));
        // No desktop navigation: no year spin box, no arrow tool buttons on screen.
        for (QWidget* child : calendar.findChildren<QWidget*>()) {
            // Qt's calendar widget creates such controls for its own navigation bar, so what
            // counts is that they are hidden, not that they are absent.
            if (qobject_cast<QSpinBox*>(child) || qobject_cast<QToolButton*>(child)) {
                EXPECT_FALSE(child->isVisible()) << child->objectName().toStdString();
            }
        }
        auto* table = calendar.findChild<QTableView*>();
        ASSERT_TRUE(table);
        // Qt's month grid has seven rows: the weekday names and six weeks.
        for (int row = 0; row < 7; ++row)
            EXPECT_GE(table->rowHeight(row), CalendarView::cellHeight) << row;
        EXPECT_GE(calendar.previousMonthButton()->height(), 44);
        // The month before the first day that can be chosen cannot be reached.
        EXPECT_FALSE(calendar.previousMonthButton()->isEnabled());
        // February has an allowed month before it, so the way back opens, and taking it returns to
        // January.
        ASSERT_TRUE(UserTaps::tap(calendar.nextMonthButton()));
        EXPECT_EQ(calendar.monthShown(), 2);
        EXPECT_TRUE(calendar.previousMonthButton()->isEnabled());
        ASSERT_TRUE(UserTaps::tap(calendar.previousMonthButton()));
        EXPECT_EQ(calendar.monthShown(), 1);
    }
}

TEST_F(PickersTest, TimeWheelsTurnByTapsAndSetTheTime)
{
    TimePickerView block;
    block.resize(358, 300);
    block.show();
    DatePicker* picker = block.timePicker();
    picker->setTime(QTime(9, 30));
    const QList<PickerWheel*> wheels = picker->wheels();
    ASSERT_EQ(wheels.size(), 3);
    // A wheel lower than this could not show its smallest number of rows in full.
    for (PickerWheel* wheel : wheels)
        EXPECT_GE(wheel->height(), PickerWheel::rowHeight * PickerWheel::fewestRows);
    EXPECT_EQ(wheels[0]->currentText(), QStringLiteral("9"));
    EXPECT_EQ(wheels[1]->currentText(), QStringLiteral("30"));
    EXPECT_EQ(wheels[2]->currentText(), QStringLiteral("AM"));

    QList<QTime> told;
    // Connected after the time was set to 9:30, so the list holds only what the taps cause.
    QObject::connect(
        picker, &DatePicker::timeChanged, picker, [&](const QTime& t) { told.append(t); });
    // A tap on the row below the band turns the wheel to it.
    const auto below = [](PickerWheel* wheel) {
        // The chosen row sits at half the wheel's height, so one row height further down is the
        // middle of the next row.
        return QPoint(wheel->width() / 2, wheel->height() / 2 + PickerWheel::rowHeight);
    };
    // The hour goes from 9 to 10 and the period from AM to PM: 9:30 becomes 10:30 and then 22:30,
    // with one report for each tap.
    ASSERT_TRUE(UserTaps::tapAt(wheels[0], below(wheels[0])));
    ASSERT_TRUE(UserTaps::tapAt(wheels[2], below(wheels[2])));
    EXPECT_EQ(picker->time(), QTime(22, 30));
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told.last(), QTime(22, 30));
    // The last row is the end of the wheel.
    ASSERT_TRUE(UserTaps::tapAt(wheels[2], below(wheels[2])));
    EXPECT_EQ(picker->time(), QTime(22, 30));

    // The edges of the twelve-hour reading: the hour after midnight and the hour after noon both
    // show 12, and 13:59 shows 1.
    const struct {
        QTime time;
        const char* hour;
        const char* period;
    } hours[] = { { QTime(0, 5), "12", "AM" }, { QTime(12, 0), "12", "PM" },
        { QTime(13, 59), "1", "PM" } };
    for (const auto& h : hours) {
        picker->setTime(h.time);
        // The time must come back to the minute, as with 13:59, and not rounded to some coarser
        // step.
        EXPECT_EQ(picker->time(), h.time);
        EXPECT_EQ(wheels[0]->currentText(), QString::fromLatin1(h.hour));
        EXPECT_EQ(wheels[2]->currentText(), QString::fromLatin1(h.period));
    }
}

TEST_F(PickersTest, DateWheelsStayWithinTheirRangeInTheScreensLanguage)
{
    setLanguage(QStringLiteral("ar"));
    DatePicker picker(DatePicker::Mode::date);
    picker.setMaximumDate(QDate(2027, 1, 1));
    // June 2030 is past the maximum, so the picker takes the maximum itself, 1 January 2027.
    picker.setDate(QDate(2030, 6, 1));
    EXPECT_EQ(picker.date(), QDate(2027, 1, 1));
    EXPECT_EQ(picker.text(), QString::fromUtf8("١ يناير ٢٠٢٧"));
    const QList<PickerWheel*> wheels = picker.wheels();
    ASSERT_EQ(wheels.size(), 3);
    // Day, month and year, read from the right; no month after the maximum's.
    EXPECT_EQ(wheels[1]->items().at(4), QString::fromUtf8("مايو"));
    // Indexes count from 0, so 4 above is May and 1 is February. In 2027 February is past the
    // maximum: it cannot be selected, yet its row stays in the wheel.
    EXPECT_FALSE(wheels[1]->isSelectable(1));
    // In 2024 the maximum no longer limits the months, so February can be chosen. 2024 is a leap
    // year, hence the 29th, and the day wheel shrinks to 29 rows.
    picker.setDate(QDate(2024, 3, 31));
    wheels[1]->setCurrentIndex(1); // February has no 31st: its last day is taken
    EXPECT_EQ(picker.date(), QDate(2024, 2, 29));
    EXPECT_EQ(wheels[0]->items().size(), 29);
    QList<QDate> told;
    QObject::connect(
        &picker, &DatePicker::dateChanged, &picker, [&](const QDate& d) { told.append(d); });
    // Keeping 29 February in the last year would pass the maximum, so the date is held at 1
    // January 2027. The listener hears that final date once and no date in between.
    wheels[2]->setCurrentIndex(wheels[2]->items().size() - 1);
    EXPECT_EQ(picker.date(), QDate(2027, 1, 1));
    EXPECT_EQ(told, QList<QDate> { QDate(2027, 1, 1) });
}
