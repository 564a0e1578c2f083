#pragma once

#include <QCalendarWidget>

class QLabel;
class QPushButton;

// The app's month calendar: month and day names in the interface's language and the
// days in its digits, weeks from Sunday with Friday and Saturday as the weekend, as in
// the Kingdom, day cells of at least 44 px and a header of its own with the month and
// two chevrons instead of the desktop's navigation bar.
class CalendarView : public QCalendarWidget {
    Q_OBJECT
public:
    static constexpr int cellHeight = 44;

    explicit CalendarView(QWidget* parent = nullptr);

    QLabel* monthLabel() const { return month; }
    QPushButton* previousMonthButton() const { return previous; }
    QPushButton* nextMonthButton() const { return next; }

    static bool isWeekend(Qt::DayOfWeek day);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void showEvent(QShowEvent* event) override;

private:
    void showPage(int year, int month);

    QLabel* month = nullptr;
    QPushButton* previous = nullptr;
    QPushButton* next = nullptr;
};
