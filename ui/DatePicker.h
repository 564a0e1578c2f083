#pragma once

#include <QDate>
#include <QTime>
#include <QWidget>

class PickerWheel;

// The phone's date picker in its wheels style: hour, minute and day period for a time,
// or day, month and year for a date, in the interface's language and digits. Its value
// is read and set as a time or a date; a date stays within its minimum and maximum.
class DatePicker : public QWidget {
    Q_OBJECT
public:
    enum class Mode { time, date };

    explicit DatePicker(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return pickerMode; }

    QTime time() const;
    void setTime(const QTime& time);

    QDate date() const;
    void setDate(const QDate& date);
    QDate minimumDate() const { return minimum; }
    QDate maximumDate() const { return maximum; }
    void setMinimumDate(const QDate& date);
    void setMaximumDate(const QDate& date);

    // The value as the wheels show it ("06:45 PM"; Arabic "٠٦:٤٥ م", "١٥ مايو ٢٠٢٦").
    QString text() const;
    // The wheels, from the leading one: hour, minute, period; or the date's in the
    // order the language reads them.
    QList<PickerWheel*> wheels() const;

Q_SIGNALS:
    void timeChanged(const QTime& time);
    void dateChanged(const QDate& date);
    // The picker lost the focus or the user pressed Return.
    void editingFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTime();
    void buildDate();
    void showDate(const QDate& date);
    void readDate();

    Mode pickerMode;
    PickerWheel* hourWheel = nullptr;
    PickerWheel* minuteWheel = nullptr;
    PickerWheel* periodWheel = nullptr;
    PickerWheel* dayWheel = nullptr;
    PickerWheel* monthWheel = nullptr;
    PickerWheel* yearWheel = nullptr;
    QDate current;
    QDate minimum { 1900, 1, 1 };
    QDate maximum { 2100, 12, 31 };
    bool updating = false;
};
