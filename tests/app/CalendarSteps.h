#pragma once

#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDate>
#include <QTableView>

// Taps day in the calendar's month page (the day of this month, not the spill-over of
// the next or the last one) and waits until the calendar has it selected.
inline bool tapCalendarDay(QCalendarWidget* calendar, const QDate& day)
{
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!days)
        return false;
    QAbstractItemModel* model = days->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index, Qt::DisplayRole).toInt() != day.day()
                || (day.day() > 20 && row < 2) || (day.day() < 10 && row > 3))
                continue;
            return UserTaps::tapAt(days->viewport(), days->visualRect(index).center())
                && waitFor([&] { return calendar->selectedDate() == day; }, 2000);
        }
    }
    return false;
}
