#include "ui/ListPaging.h"

#include "ui/RefreshControl.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

ListPaging::ListPaging(QAbstractItemView* view, RowShown rowShown)
    : QObject(view)
    , view(view)
    , rowShown(std::move(rowShown))
{
    connect(
        view->verticalScrollBar(), &QScrollBar::valueChanged, this, &ListPaging::checkRowsInView);
}

ListPaging* ListPaging::attach(QAbstractItemView* view, RowShown rowShown)
{
    return view ? new ListPaging(view, std::move(rowShown)) : nullptr;
}

void ListPaging::rowsReloaded()
{
    shown.clear();
    // The rows in view are known once the list has laid them out.
    QTimer::singleShot(0, this, &ListPaging::checkRowsInView);
}

void ListPaging::checkRowsInView()
{
    if (!view->isVisible() || !view->model())
        return;
    view->doItemsLayout();
    const QRect visible = view->viewport()->rect();
    const int count = view->model()->rowCount(view->rootIndex());
    // Only the rows about the view are looked at, so that a long list costs no more than
    // a short one; where the view cannot tell which rows those are, every row is.
    const int x = visible.center().x();
    int first = view->indexAt(QPoint(x, visible.top())).row();
    int last = view->indexAt(QPoint(x, visible.bottom())).row();
    first = first < 0 ? 0 : std::max(0, first - 1);
    last = last < 0 ? count - 1 : std::min(count - 1, last + 1);
    // Rows past the end went with the last reload; rows outside the range are not in view.
    for (auto it = shown.begin(); it != shown.end();) {
        if (*it >= count || *it < first || *it > last)
            it = shown.erase(it);
        else
            ++it;
    }
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        const bool inView = view->visualRect(index).intersects(visible);
        if (!inView) {
            shown.remove(row);
            continue;
        }
        if (shown.contains(row))
            continue;
        shown.insert(row);
        // The screen may rebuild the list, or go, while it hears of the row.
        QPointer<ListPaging> self(this);
        rowShown(row);
        if (!self)
            return;
    }
}

void ListPaging::endRefreshingAfterPause(QAbstractScrollArea* list)
{
    if (RefreshControl* control = RefreshControl::of(list))
        control->endRefreshingAfterPause();
}
