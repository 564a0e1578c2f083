/*
 * Sets each widget row's size hint to the height the widget needs at the viewport's width.
 * keepFitted attaches one helper object to a list and fits it at once; the helper then refits
 * whenever the viewport is resized. Rows added later are not noticed, so their caller has to run
 * fit.
 */
#include "ui/ListRowHeights.h"

#include <QEvent>
#include <QListWidget>

ListRowHeights::ListRowHeights(QListWidget* list, int minimumHeight)
    : QObject(list)
    , target(list)
    , minimum(minimumHeight)
{
    setObjectName(QStringLiteral("listRowHeights"));
    list->viewport()->installEventFilter(this);
}

void ListRowHeights::keepFitted(QListWidget* list, int minimumHeight)
{
    // The object name marks a list that already has its helper, so a second call neither refits
    // nor changes the first minimum.
    if (!list
        || list->findChild<QObject*>(QStringLiteral("listRowHeights"), Qt::FindDirectChildrenOnly))
        return;
    new ListRowHeights(list, minimumHeight);
    fit(list, minimumHeight);
}

void ListRowHeights::fit(QListWidget* list, int minimumHeight)
{
    if (!list)
        return;
    const int width = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const QWidget* cell = list->itemWidget(item);
        if (!cell)
            continue;
        const int needed = cell->hasHeightForWidth() && width > 0 ? cell->heightForWidth(width)
                                                                  : cell->sizeHint().height();
        const QSize hint(0, qMax(minimumHeight, needed));
        // Setting a hint makes the list lay out again, which can resize the viewport and lead back
        // here; skipping equal hints lets that settle.
        if (item->sizeHint() != hint)
            item->setSizeHint(hint);
    }
}

bool ListRowHeights::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the viewport also reports its own end, while the list is being
    // destroyed and no longer answers as a list.
    if (event->type() == QEvent::Resize && watched == target->viewport())
        fit(target, minimum);
    return QObject::eventFilter(watched, event);
}
