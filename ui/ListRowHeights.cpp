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
        if (item->sizeHint() != hint)
            item->setSizeHint(hint);
    }
}

bool ListRowHeights::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target->viewport() && event->type() == QEvent::Resize)
        fit(target, minimum);
    return QObject::eventFilter(watched, event);
}
