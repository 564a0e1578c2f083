/*
 * Turns a left press and release on a view into one call of the stored action. addTo() gives the
 * handler to the view as its child and starts filtering the view's events; pressed links the two
 * events.
 */
#include "ui/GestureHandler.h"

#include "platform/uikit/TouchTargets.h"

#include <QMouseEvent>
#include <QWidget>

GestureHandler::GestureHandler(std::function<void()> action, QObject* parent)
    : QObject(parent)
    , action(std::move(action))
{
}

void GestureHandler::addTo(QWidget* view)
{
    if (!view)
        return;
    setParent(view);
    view->installEventFilter(this);
    TouchTargets::setTappable(view);
}

void GestureHandler::execute()
{
    if (action)
        action();
}

bool GestureHandler::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QWidget*>(watched);
    if (!view)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return pressed;
    }
    if (event->type() == QEvent::MouseButtonRelease && pressed) {
        // Cleared before the action runs, so the action finds the handler ready for a new tap.
        pressed = false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Letting go outside the view cancels the tap, though the release is still consumed.
        if (mouse->button() == Qt::LeftButton && view->rect().contains(mouse->position().toPoint()))
            execute();
        return true;
    }
    return false;
}
