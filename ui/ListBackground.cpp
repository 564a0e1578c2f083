/*
 * Attaches a helper object to a list as its child, found again by object name, so the static calls
 * need no registry of their own. The helper filters the viewport's events and refits the
 * background on each resize.
 */
#include "ui/ListBackground.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace {
const char* const objectNameOfSlot = "tavroListBackground";
}

ListBackground::ListBackground(QAbstractScrollArea* list)
    : QObject(list)
    , list(list)
    , viewport(list->viewport())
{
    setObjectName(QLatin1String(objectNameOfSlot));
    viewport->installEventFilter(this);
}

ListBackground* ListBackground::of(QAbstractScrollArea* list, bool create)
{
    if (!list)
        return nullptr;
    auto* slot = list->findChild<ListBackground*>(
        QLatin1String(objectNameOfSlot), Qt::FindDirectChildrenOnly);
    if (!slot && create)
        slot = new ListBackground(list);
    return slot;
}

QWidget* ListBackground::backgroundView(QAbstractScrollArea* list)
{
    ListBackground* slot = of(list, false);
    return slot ? slot->current.data() : nullptr;
}

void ListBackground::setBackgroundView(QAbstractScrollArea* list, QWidget* view)
{
    // Clearing never creates a helper; only a real view does.
    ListBackground* slot = of(list, view != nullptr);
    // Setting the current view again must stop here, or the code below would delete the view it is
    // about to install.
    if (!slot || slot->current == view)
        return;
    if (slot->current)
        delete slot->current.data();
    slot->current = view;
    if (!view)
        return;
    view->setParent(list->viewport());
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    slot->fit();
    // Lowered beneath its siblings, so widgets placed in the viewport stay in front.
    view->lower();
    view->show();
}

void ListBackground::fit()
{
    if (current && viewport)
        current->setGeometry(viewport->rect());
}

bool ListBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}
