/*
 * Holds what a bar shows for one screen and emits changed() after each setter call, even if the
 * value is the same. Bar items given to it become its children, their own changes are passed on as
 * its signal, and replaced items are deleted later once no slot uses them.
 */
#include "platform/uikit/NavigationItem.h"

#include "platform/uikit/BarButtonItem.h"

NavigationItem::NavigationItem(QObject* parent)
    : QObject(parent)
{
}

void NavigationItem::setTitle(const QString& title)
{
    titleText = title;
    Q_EMIT changed();
}

void NavigationItem::setTitleView(QWidget* view)
{
    titleWidget = view;
    Q_EMIT changed();
}

void NavigationItem::adopt(BarButtonItem* item)
{
    if (!item)
        return;
    item->setParent(this);
    // The unique connection keeps an item that is set again from reporting each change twice.
    connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
}

// Callers store the new value first, because the checks read the current slots. An item moved from
// left to right survives if it is added on the right before the left list drops it.
void NavigationItem::release(const QList<BarButtonItem*>& old, const QList<BarButtonItem*>& keep)
{
    for (BarButtonItem* item : old) {
        if (item && !keep.contains(item) && !leftItems.contains(item) && !rightItems.contains(item)
            && item != backItem)
            item->deleteLater();
    }
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem* item)
{
    setLeftBarButtonItems(item ? QList<BarButtonItem*> { item } : QList<BarButtonItem*> {});
}

void NavigationItem::setRightBarButtonItem(BarButtonItem* item)
{
    setRightBarButtonItems(item ? QList<BarButtonItem*> { item } : QList<BarButtonItem*> {});
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem*>& items)
{
    const QList<BarButtonItem*> old = leftItems;
    leftItems = items;
    for (BarButtonItem* item : items)
        adopt(item);
    release(old, items);
    Q_EMIT changed();
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem*>& items)
{
    const QList<BarButtonItem*> old = rightItems;
    rightItems = items;
    for (BarButtonItem* item : items)
        adopt(item);
    release(old, items);
    Q_EMIT changed();
}

void NavigationItem::setBackBarButtonItem(BarButtonItem* item)
{
    BarButtonItem* old = backItem;
    backItem = item;
    adopt(item);
    if (old && old != item)
        release({ old }, {});
    Q_EMIT changed();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    hidesBack = hides;
    Q_EMIT changed();
}
