#include "tests/ui/PopupTestFixture.h"
#include "ui/ChooseDatePopup.h"
#include "ui/ChooseTimePopup.h"
#include "ui/IncrementDecrementPickerView.h"
#include "ui/TimePickerView.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {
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
    const QDateTime before = QDateTime::currentDateTime();
    auto* popup = new ChooseDatePopup;
    popup->delegate = &chooser;
    screen->present(popup, false);
    EXPECT_EQ(popup->confirmButton()->text(), QStringLiteral("Confirm date"));
    EXPECT_GE(popup->minimumDate(), before);
    EXPECT_EQ(popup->datePickerView()->minimumDate(), before.date());

    popup->datePickerView()->setSelectedDate(before.date().addDays(-3));
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(chooser.dates.size(), 1);
    EXPECT_GE(chooser.dates.first(), popup->minimumDate());

    popup->datePickerView()->setSelectedDate(before.date().addDays(5));
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(chooser.dates.size(), 2);
    EXPECT_EQ(chooser.dates.last().date(), before.date().addDays(5));
    EXPECT_EQ(screen->presentedViewController(), popup); // the delegate dismisses it
}

TEST_F(PickersTest, ConfirmWithoutDelegateDoesNothingAndAnOutsideTouchDismisses)
{
    auto* chooser = new Chooser;
    auto* popup = new ChooseTimePopup;
    popup->delegate = chooser;
    screen->present(popup, false);
    EXPECT_EQ(popup->confirmButton()->text(), QStringLiteral("Confirm time"));
    delete chooser;
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(screen->presentedViewController(), popup);
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(3, 3));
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
    block->timePicker()->setTime(QTime(17, 45));
    block->hourPickerView()->incrementValue();
    block->minutePickerView()->incrementValue();
    block->amPmPickerView()->incrementValue();
    EXPECT_EQ(block->amPmPickerView()->valueLabel()->text(), QStringLiteral("PM"));
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(chooser.times.size(), 1);
    EXPECT_EQ(chooser.times.first().time(), QTime(17, 45));
    // The steppers would seem to set a time they do not: they are not on screen.
    EXPECT_FALSE(block->hourPickerView()->isVisible());
    EXPECT_TRUE(block->timePicker()->isVisible());
}

TEST_F(PickersTest, SteppersStopAtBothEnds)
{
    TimePickerView block;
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
        c.stepper->valueChanged = [&](const QString& text) { told.append(text); };
        ASSERT_EQ(c.stepper->values().size(), c.count);
        EXPECT_EQ(c.stepper->valueLabel()->text(), QString::fromLatin1(c.first));
        c.stepper->decrementValue();
        EXPECT_EQ(c.stepper->currentValueIndex(), 0);
        EXPECT_TRUE(told.isEmpty());
        for (int i = 0; i < c.count + 3; ++i)
            c.stepper->upButton()->click();
        EXPECT_EQ(c.stepper->currentValueIndex(), c.count - 1);
        EXPECT_EQ(c.stepper->valueLabel()->text(), QString::fromLatin1(c.last));
        EXPECT_EQ(told.size(), c.count - 1);
        EXPECT_EQ(told.last(), QString::fromLatin1(c.last));
        c.stepper->downButton()->click();
        EXPECT_EQ(c.stepper->currentValueIndex(), c.count - 2);
    }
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
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TimePickerView block;
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    block.timePicker()->setTime(QTime(18, 45));
    // In the Arabic interface's digits and day period.
    EXPECT_EQ(block.timePicker()->text(), QString::fromUtf8("٠٦:٤٥ م"));
}
