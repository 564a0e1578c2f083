/*
 * Builds a row of wheels for a time or a date and turns their row indexes into a value and back.
 * In time mode the wheels themselves hold the value and time() reads it from them. In date mode
 * current holds it, and both a turned wheel and a caller's date go through setDate to showDate,
 * which limits the date and refills the wheels. While the code moves the wheels, updating mutes
 * their signals, so a change is announced once, after the wheels agree.
 */
#include "ui/DatePicker.h"

#include "app/core/NumberText.h"
#include "ui/PickerWheel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace {
// The test for Arabic-Indic digits also picks the language of the month names.
QLocale namesLocale()
{
    return NumberText::usesArabicIndicDigits() ? QLocale(QLocale::Arabic, QLocale::SaudiArabia)
                                               : QLocale(QLocale::English, QLocale::UnitedStates);
}
} // namespace

DatePicker::DatePicker(Mode mode, QWidget* parent)
    : QWidget(parent)
    , pickerMode(mode)
{
    setFocusPolicy(Qt::StrongFocus);
    if (mode == Mode::time)
        buildTime();
    else
        buildDate();
    // paintEvent draws one band across the whole row, so the wheels' own bands are turned off.
    for (PickerWheel* wheel : wheels())
        wheel->setDrawsBand(false);
}

void DatePicker::buildTime()
{
    // A time reads hours first from the left in either language.
    setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    hourWheel = new PickerWheel(this);
    minuteWheel = new PickerWheel(this);
    periodWheel = new PickerWheel(this);
    QStringList hours;
    // Row 0 is hour 1 and row 11 is hour 12; time() and setTime() count on this order.
    for (int hour = 1; hour <= 12; ++hour)
        hours.append(NumberText::integer(hour));
    QStringList minutes;
    for (int minute = 0; minute < 60; ++minute)
        minutes.append(NumberText::localized(QString::asprintf("%02d", minute)));
    hourWheel->setItems(hours);
    minuteWheel->setItems(minutes);
    periodWheel->setItems({ NumberText::localized(QStringLiteral("AM")),
        NumberText::localized(QStringLiteral("PM")) });
    row->addWidget(hourWheel, 1);
    row->addWidget(minuteWheel, 1);
    row->addWidget(periodWheel, 1);
    for (PickerWheel* wheel : { hourWheel, minuteWheel, periodWheel })
        connect(wheel, &PickerWheel::currentIndexChanged, this, [this] {
            // setTime moves three wheels in turn; without this test listeners could hear of
            // half-set times, such as the new hour with the old minute.
            if (!updating)
                Q_EMIT timeChanged(time());
        });
}

void DatePicker::buildDate()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    dayWheel = new PickerWheel(this);
    monthWheel = new PickerWheel(this);
    yearWheel = new PickerWheel(this);
    QStringList months;
    const QLocale names = namesLocale();
    for (int month = 1; month <= 12; ++month)
        months.append(names.standaloneMonthName(month, QLocale::LongFormat));
    monthWheel->setItems(months);
    // English reads month, day, year; Arabic day, month, year from the right.
    if (NumberText::usesArabicIndicDigits()) {
        row->addWidget(dayWheel, 2);
        row->addWidget(monthWheel, 3);
    } else {
        row->addWidget(monthWheel, 3);
        row->addWidget(dayWheel, 2);
    }
    row->addWidget(yearWheel, 2);
    for (PickerWheel* wheel : { dayWheel, monthWheel, yearWheel })
        connect(wheel, &PickerWheel::currentIndexChanged, this, [this] {
            if (!updating)
                readDate();
        });
    // Sets the first value without a dateChanged and fills the day and year wheels, which were
    // given no rows above.
    showDate(QDate::currentDate());
}

QList<PickerWheel*> DatePicker::wheels() const
{
    if (pickerMode == Mode::time)
        return { hourWheel, minuteWheel, periodWheel };
    // This order has to match the one in which buildDate adds the wheels to the row.
    if (NumberText::usesArabicIndicDigits())
        return { dayWheel, monthWheel, yearWheel };
    return { monthWheel, dayWheel, yearWheel };
}

QTime DatePicker::time() const
{
    if (pickerMode != Mode::time)
        return {};
    const int hour = hourWheel->currentIndex() + 1; // 1 to 12
    // The remainder turns 12 into 0 before the period adds its 12: row 5 with PM gives 6 + 12 =
    // 18, row 11 with AM gives 0 and row 11 with PM gives 12.
    return QTime((hour % 12) + 12 * periodWheel->currentIndex(), minuteWheel->currentIndex());
}

void DatePicker::setTime(const QTime& time)
{
    if (pickerMode != Mode::time || !time.isValid())
        return;
    // Both sides of the comparison come from the wheels, which hold no seconds, so setting
    // 18:45:30 over 18:45 sends no signal.
    const QTime was = this->time();
    updating = true;
    const int hour = time.hour() % 12;
    // Midnight and noon both give 0 and belong to the last row, 11; 18:45 gives 6 and so row 5.
    hourWheel->setCurrentIndex(hour == 0 ? 11 : hour - 1);
    minuteWheel->setCurrentIndex(time.minute());
    periodWheel->setCurrentIndex(time.hour() >= 12 ? 1 : 0);
    updating = false;
    if (this->time() != was)
        Q_EMIT timeChanged(this->time());
}

QDate DatePicker::date() const
{
    return pickerMode == Mode::date ? current : QDate();
}

void DatePicker::setDate(const QDate& date)
{
    if (pickerMode != Mode::date || !date.isValid())
        return;
    const QDate was = current;
    showDate(date);
    // Compares the date after limiting: one beyond the maximum sends nothing if the maximum was
    // already shown.
    if (current != was)
        Q_EMIT dateChanged(current);
}

void DatePicker::setMinimumDate(const QDate& date)
{
    if (!date.isValid())
        return;
    minimum = date;
    // The newer limit wins and pulls the other along, since std::clamp needs a minimum that is not
    // above the maximum.
    if (maximum < minimum)
        maximum = minimum;
    // Even a date still within the limits is set again, because the year rows and the selectable
    // ranges depend on the minimum.
    if (pickerMode == Mode::date)
        setDate(current);
}

void DatePicker::setMaximumDate(const QDate& date)
{
    if (!date.isValid())
        return;
    maximum = date;
    if (minimum > maximum)
        minimum = maximum;
    if (pickerMode == Mode::date)
        setDate(current);
}

void DatePicker::showDate(const QDate& wanted)
{
    const QDate date = std::clamp(wanted, minimum, maximum);
    // Until the reset below, the wheels can show a mix of old and new parts, which readDate must
    // not take for a choice.
    updating = true;
    QStringList years;
    for (int year = minimum.year(); year <= maximum.year(); ++year)
        years.append(NumberText::localized(QString::number(year)));
    if (yearWheel->items() != years)
        yearWheel->setItems(years);
    // Year rows count from the minimum's year: with a minimum in 1900, 2026 is row 126.
    yearWheel->setCurrentIndex(date.year() - minimum.year());
    // Only the months and days between the minimum and the maximum may be chosen.
    const bool firstYear = date.year() == minimum.year();
    const bool lastYear = date.year() == maximum.year();
    // With a minimum of 15 May 2026, a date in 2026 leaves rows 4 to 11, and a date in May 2026
    // leaves day rows 14 to 30.
    monthWheel->setSelectableRange(
        firstYear ? minimum.month() - 1 : 0, lastYear ? maximum.month() - 1 : 11);
    monthWheel->setCurrentIndex(date.month() - 1);
    QStringList days;
    for (int day = 1; day <= date.daysInMonth(); ++day)
        days.append(NumberText::integer(day));
    // The month's length decides the rows, so they are refilled before the index is set: 31 May
    // needs row 30, which April's 30 rows lack.
    if (dayWheel->items() != days)
        dayWheel->setItems(days);
    const bool firstMonth = firstYear && date.month() == minimum.month();
    const bool lastMonth = lastYear && date.month() == maximum.month();
    dayWheel->setSelectableRange(
        firstMonth ? minimum.day() - 1 : 0, lastMonth ? maximum.day() - 1 : days.size() - 1);
    dayWheel->setCurrentIndex(date.day() - 1);
    current = date;
    updating = false;
}

void DatePicker::readDate()
{
    // The day is cut to the month's length before the date is built, because setDate ignores an
    // invalid date: turning 31 January 2026 to February gives 28 February.
    const int year = minimum.year() + yearWheel->currentIndex();
    const int month = monthWheel->currentIndex() + 1;
    // A day past the end of the newly chosen month becomes its last day.
    const int day = std::min(dayWheel->currentIndex() + 1, QDate(year, month, 1).daysInMonth());
    // A choice outside the limits is moved back inside by showDate, which also puts the wheels
    // right.
    setDate(QDate(year, month, day));
}

QString DatePicker::text() const
{
    if (pickerMode == Mode::time)
        return NumberText::localized(time().toString(QStringLiteral("hh:mm AP")));
    return QStringLiteral("%1 %2 %3")
        .arg(NumberText::integer(current.day()),
            namesLocale().standaloneMonthName(current.month(), QLocale::LongFormat),
            NumberText::localized(QString::number(current.year())));
}

void DatePicker::paintEvent(QPaintEvent*)
{
    // White, with one band across the wheels behind the chosen rows.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // In date mode hourWheel is null, so the day wheel gives the centre of the band.
    if (PickerWheel* first = hourWheel ? hourWheel : dayWheel) {
        const int middle = first->geometry().center().y();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF1, 0xF3, 0xF7));
        painter.drawRoundedRect(
            QRectF(4, middle - PickerWheel::rowHeight / 2.0, width() - 8, PickerWheel::rowHeight),
            10, 10);
    }
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Q_EMIT editingFinished();
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return does not itself move the focus, so a later loss of focus sends editingFinished
        // again. The early return keeps the key from QWidget, which would pass it on to the
        // parent.
        Q_EMIT editingFinished();
        return;
    }
    QWidget::keyPressEvent(event);
}
