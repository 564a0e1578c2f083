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
    // Rows past the end went with the last reload.
    for (auto it = shown.begin(); it != shown.end();) {
        if (*it >= count)
            it = shown.erase(it);
        else
            ++it;
    }
    for (int row = 0; row < count; ++row) {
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
