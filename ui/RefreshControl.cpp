#include "ui/RefreshControl.h"

#include "platform/Clock.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/AppColors.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

RefreshControl::RefreshControl(QAbstractScrollArea* list)
    : QObject(list)
    , list(list)
{
    // Presses, drags and wheel turns on the rows' own widgets reach the viewport too when
    // those widgets leave them; the filter only watches and never takes them.
    list->viewport()->installEventFilter(this);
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

bool RefreshControl::isAtTop() const
{
    const QScrollBar* bar = list->verticalScrollBar();
    return !bar || bar->value() <= bar->minimum();
}

bool RefreshControl::eventFilter(QObject* watched, QEvent* event)
{
    // Only input matters. The viewport also reports its own end, which comes while the
    // list is being destroyed and no longer a scroll area, so nothing else may ask the list.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (watched != list->viewport() || !list->isEnabled())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && isAtTop())
            dragStart = press->globalPosition();
        else
            dragStart.reset();
        break;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (!dragStart || !(move->buttons() & Qt::LeftButton))
            break;
        if (move->globalPosition().y() - dragStart->y() >= pullDistance) {
            dragStart.reset();
            pull();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        dragStart.reset();
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Turned up (towards the top) while already there: nothing left to scroll.
        if (wheel->angleDelta().y() > 0 && isAtTop())
            pull();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

ActivityIndicatorView* RefreshControl::indicatorView() const
{
    return indicator.data();
}

void RefreshControl::beginRefreshing()
{
    if (refreshing)
        return;
    refreshing = true;
    const QRect port = list->viewport()->geometry();
    // Made at the first refresh: most lists are never pulled.
    if (!indicator)
        indicator = new ActivityIndicatorView(AppColors::main(), list);
    indicator->move(port.center().x() - indicator->width() / 2, port.top());
    indicator->raise();
    indicator->show();
    indicator->startAnimating();
    Q_EMIT refreshingChanged(true);
}

void RefreshControl::endRefreshing()
{
    if (!refreshing)
        return;
    refreshing = false;
    if (indicator) {
        indicator->stopAnimating();
        indicator->hide();
    }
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
