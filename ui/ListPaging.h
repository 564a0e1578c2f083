#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;

// The paging of a list: tells its screen of each row that comes into view, as a phone list
// tells of a row it is about to display. A row that leaves the view is told of anew when it
// comes back. The list owns it.
class ListPaging : public QObject {
    Q_OBJECT
public:
    using RowShown = std::function<void(int row)>;

    // Watches view's scrolling; rowShown hears of each row as it comes into view.
    static ListPaging* attach(QAbstractItemView* view, RowShown rowShown);

    // After the rows were rebuilt: every row in view is new, and they are checked once the
    // list has laid them out.
    void rowsReloaded();
    // Tells of the rows that came into view since the last check.
    void checkRowsInView();
    bool isShown(int row) const { return shown.contains(row); }

    // Ends the list's (or scroll view's) running pull-to-refresh after the screens' fixed
    // pause, on the app clock, whether or not its reload has finished.
    static void endRefreshingAfterPause(QAbstractScrollArea* list);

private:
    ListPaging(QAbstractItemView* view, RowShown rowShown);

    QAbstractItemView* view;
    RowShown rowShown;
    QSet<int> shown;
};
