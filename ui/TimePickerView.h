#pragma once

#include <QWidget>

class IncrementDecrementPickerView;
class QLabel;
class DatePicker;

// A time block: a header, the time picker that holds the chosen time, and steppers
// for hour, minute and AM/PM that change only their own text (they stay hidden).
// Embedders read the time from timePicker().
class TimePickerView : public QWidget {
    Q_OBJECT
public:
    explicit TimePickerView(QWidget* parent = nullptr);

    QWidget* contentView() const { return content; }
    IncrementDecrementPickerView* hourPickerView() const { return hours; }
    IncrementDecrementPickerView* minutePickerView() const { return minutes; }
    IncrementDecrementPickerView* amPmPickerView() const { return amPm; }
    DatePicker* timePicker() const { return picker; }
    QLabel* headerLabel() const { return header; }

private:
    QWidget* content = nullptr;
    IncrementDecrementPickerView* hours = nullptr;
    IncrementDecrementPickerView* minutes = nullptr;
    IncrementDecrementPickerView* amPm = nullptr;
    DatePicker* picker = nullptr;
    QLabel* header = nullptr;
};
