#include "ui/RefreshControl.h"

#include "platform/Clock.h"

#include <QAbstractScrollArea>

RefreshControl::RefreshControl(QAbstractScrollArea* list)
    : QObject(list)
{
}

RefreshControl* RefreshControl::of(QAbstractScrollArea* list)
{
    return list ? list->findChild<RefreshControl*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

RefreshControl* RefreshControl::attach(QAbstractScrollArea* list)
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

void RefreshControl::endRefreshing(int afterMs)
{
    Clock::shared().schedule(afterMs, this, [this] { endRefreshing(); });
}
