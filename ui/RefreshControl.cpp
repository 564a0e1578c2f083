#include "ui/RefreshControl.h"

#include <QAbstractItemView>

RefreshControl::RefreshControl(QAbstractItemView* list)
    : QObject(list)
{
}

RefreshControl* RefreshControl::of(QAbstractItemView* list)
{
    return list ? list->findChild<RefreshControl*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

RefreshControl* RefreshControl::attach(QAbstractItemView* list)
{
    if (!list)
        return nullptr;
    if (RefreshControl* existing = of(list))
        return existing;
    return new RefreshControl(list);
}

void RefreshControl::beginRefreshing()
{
    if (refreshing)
        return;
    refreshing = true;
    Q_EMIT refreshingChanged(true);
}

void RefreshControl::endRefreshing()
{
    if (!refreshing)
        return;
    refreshing = false;
    Q_EMIT refreshingChanged(false);
}

void RefreshControl::pull()
{
    if (refreshing)
        return;
    beginRefreshing();
    Q_EMIT valueChanged();
}
