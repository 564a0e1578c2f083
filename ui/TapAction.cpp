/*
 * Makes any widget tappable by attaching a filter object to it as a direct child. addTapAction
 * creates or reuses that child, whose eventFilter pairs a left press with a release inside the
 * view and then runs the stored action through handleTapGesture. The child is the only place the
 * action is kept, so it is destroyed together with the view.
 */
#include "ui/TapAction.h"

#include "platform/uikit/TouchTargets.h"

#include <QMouseEvent>
#include <QWidget>

namespace {
// The search stops at direct children; a deeper one could return the TapAction of a nested widget,
// and its action would be overwritten.
TapAction* stored(const QWidget* view)
{
    return view ? view->findChild<TapAction*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

TapAction::TapAction(QWidget* view)
    : QObject(view)
{
    view->installEventFilter(this);
}

void TapAction::addTapAction(QWidget* view, std::function<void()> action)
{
    if (!view)
        return;
    // A view that is transparent for mouse events gets no presses, so the filter would have
    // nothing to see.
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    TouchTargets::setTappable(view);
    TapAction* tap = stored(view);
    if (!tap)
        tap = new TapAction(view);
    tap->action = std::move(action);
}

void TapAction::handleTapGesture(QWidget* view)
{
    TapAction* tap = stored(view);
    if (!tap || !tap->action)
        return;
    // The action may replace itself; run a copy.
    const std::function<void()> run = tap->action;
    run();
}

bool TapAction::hasTapAction(const QWidget* view)
{
    const TapAction* tap = stored(view);
    return tap && tap->action;
}

// Presses on the view or on any child that leaves them (labels, images) count.
bool TapAction::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QWidget*>(watched);
    if (!view || !view->isEnabled())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        pressed = true;
        // Consuming the press keeps the view's own handler from running; QWidget's default one
        // would pass the press on to the parent.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && pressed) {
        // Cleared before the action runs, so an action that opens a nested event loop does not
        // start with a stale press.
        pressed = false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release outside the view cancels the tap: on a 100 by 40 view, one at (120, 10) runs
        // nothing but is still consumed.
        if (mouse->button() == Qt::LeftButton && view->rect().contains(mouse->position().toPoint()))
            handleTapGesture(view);
        return true;
    }
    return false;
}
