#include "platform/uikit/TouchTargets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {
const char* const tappableProperty = "tavroTappable";
// A press that travels further than this is a drag, not a tap.
constexpr int tapSlop = 10;

QRect windowRect(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The screen a view belongs to: the nearest view controller above it.
const QWidget* layerOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->inherits("ViewController") || w->isWindow())
            return w;
    }
    return nullptr;
}

// What of the window a view can be seen in: its screen, cut by every scrolled
// viewport it sits in.
QRect visibleClip(const QWidget* widget)
{
    const QWidget* layer = layerOf(widget);
    QRect clip = layer ? windowRect(layer) : QRect();
    for (const QWidget* w = widget->parentWidget(); w && w != layer; w = w->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
        if (area && area->viewport() == w)
            clip &= windowRect(w);
    }
    return clip;
}

bool shownAndEnabled(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && !widget->size().isEmpty();
}
} // namespace

void TouchTargets::install()
{
    static TouchTargets* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new TouchTargets;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

bool TouchTargets::isTappable(const QWidget* widget)
{
    // A view that lets touches through is a picture of a state, not a control.
    return widget && !widget->testAttribute(Qt::WA_TransparentForMouseEvents)
        && (qobject_cast<const QAbstractButton*>(widget)
            || widget->property(tappableProperty).toBool());
}

void TouchTargets::setTappable(QWidget* widget, bool tappable)
{
    if (!widget)
        return;
    const bool was = isTappable(widget);
    widget->setProperty(tappableProperty, tappable);
    // A view a reader was told of before it took taps (a label, a field) is described
    // again, now as the control it has become.
    if (was != isTappable(widget) && QAccessible::isActive()) {
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        if (QWidget* parent = widget->parentWidget()) {
            QAccessibleEvent reorder(parent, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reorder);
        }
    }
}

bool TouchTargets::takesTouches(const QWidget* widget)
{
    if (!widget)
        return false;
    if (isTappable(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget) || widget->inherits("MapView")
        || widget->inherits("QWebEngineView"))
        return true;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Labels take link clicks by default; only one that shows a link keeps them.
        if ((label->textInteractionFlags() & Qt::LinksAccessibleByMouse)
            && label->text().contains(QLatin1String("href"), Qt::CaseInsensitive))
            return true;
    }
    // Editable text, lists and documents take the touch on their viewport.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget())) {
        if (area->viewport() == widget) {
            if (qobject_cast<const QAbstractItemView*>(area))
                return true;
            if (const auto* text = qobject_cast<const QTextEdit*>(area))
                return !text->isReadOnly();
            if (const auto* plain = qobject_cast<const QPlainTextEdit*>(area))
                return !plain->isReadOnly();
            if (area->inherits("QPdfView"))
                return true;
        }
    }
    return false;
}

QRect TouchTargets::touchRect(const QWidget* widget)
{
    if (!widget)
        return {};
    const QRect own = windowRect(widget);
    const int width = qMax(own.width(), minimumSide);
    const int height = qMax(own.height(), minimumSide);
    QRect area(0, 0, width, height);
    area.moveCenter(own.center());
    // A little larger than the square, so that its edge rows are inside it too.
    return area.adjusted(0, 0, 1, 1) & visibleClip(widget);
}

QWidget* TouchTargets::routedTarget(QWidget* hit, const QPoint& windowPoint)
{
    if (!hit)
        return nullptr;
    const QWidget* layer = layerOf(hit);
    if (!layer)
        return nullptr;
    // A view that takes touches itself (a control, a field, a list) yields them only
    // to the controls inside it or laid over it: a card's buttons, a field's clear
    // button or eye, the buttons on a list's rows.
    const QWidget* keeper = nullptr;
    for (const QWidget* w = hit; w && w != layer; w = w->parentWidget()) {
        if (takesTouches(w)) {
            keeper = w;
            break;
        }
    }
    const QRect keeperRect = keeper ? windowRect(keeper) : QRect();
    QWidget* best = nullptr;
    qint64 bestDistance = 0;
    for (QWidget* candidate : layer->findChildren<QWidget*>()) {
        if (candidate == keeper || !isTappable(candidate) || !shownAndEnabled(candidate)
            || layerOf(candidate) != layer)
            continue;
        if (keeper && !keeper->isAncestorOf(candidate)
            && (isTappable(keeper) || !keeperRect.intersects(windowRect(candidate))))
            continue;
        if (!touchRect(candidate).contains(windowPoint))
            continue;
        const QRect own = windowRect(candidate);
        const int dx = qMax(0, qMax(own.left() - windowPoint.x(), windowPoint.x() - own.right()));
        const int dy = qMax(0, qMax(own.top() - windowPoint.y(), windowPoint.y() - own.bottom()));
        const qint64 distance = qint64(dx) * dx + qint64(dy) * dy;
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

QWidget* TouchTargets::targetAt(QWidget* window, const QPoint& point)
{
    if (!window || !window->rect().contains(point))
        return nullptr;
    QWidget* hit = window->childAt(point);
    if (!hit)
        return nullptr;
    QWidget* direct = nullptr;
    for (QWidget* w = hit; w && w != window; w = w->parentWidget()) {
        if (isTappable(w)) {
            direct = w;
            break;
        }
        if (takesTouches(w))
            break;
    }
    if (direct && !direct->isEnabled())
        return nullptr;
    // On a control's own plain part, a control inside it may still be the one meant.
    if (QWidget* routed = routedTarget(hit, point);
        routed && routed != direct && (!direct || direct->isAncestorOf(routed)))
        return routed;
    return direct;
}

bool TouchTargets::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (!widget || delivering)
        return false;
    const QPoint windowPoint = widget->mapTo(widget->window(), mouse->position().toPoint());

    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        if (mouse->button() != Qt::LeftButton || widget == routed)
            return false;
        // Only where the press lands: one a child let go on its way up to its parents
        // stays theirs.
        if (widget->childAt(mouse->position().toPoint()))
            return false;
        QWidget* target = routedTarget(widget, windowPoint);
        if (!target)
            return false;
        routed = target;
        pressedAt = windowPoint;
        moved = false;
        send(mouse, QEvent::MouseButtonPress, windowPoint, true);
        // Taken: the widgets under the touch must not get it again on its way up.
        mouse->accept();
        return true;
    }
    if (!routed || widget == routed)
        return false;
    if (type == QEvent::MouseMove) {
        if ((windowPoint - pressedAt).manhattanLength() > tapSlop)
            moved = true;
        send(mouse, QEvent::MouseMove, windowPoint, !moved);
        mouse->accept();
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A tap lands on the control; a drag that left its area lets it go untouched.
    const bool tap = !moved && touchRect(routed).contains(windowPoint);
    send(mouse, QEvent::MouseButtonRelease, windowPoint, tap);
    routed = nullptr;
    mouse->accept();
    return true;
}

void TouchTargets::send(
    QMouseEvent* original, QEvent::Type type, const QPoint& windowPoint, bool clamp)
{
    QPointer<QWidget> target = routed;
    if (!target)
        return;
    const QRect own = windowRect(target);
    QPoint point = windowPoint;
    if (clamp) {
        point.setX(qBound(own.left(), point.x(), own.right()));
        point.setY(qBound(own.top(), point.y(), own.bottom()));
    } else if (own.contains(point)) {
        // Outside the control, so that it lets go without acting.
        point = own.topLeft() - QPoint(tapSlop * 4, tapSlop * 4);
    }
    const QPointF local = target->mapFrom(target->window(), point);
    const QPointF global = target->mapToGlobal(local);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease
        ? Qt::MouseButtons()
        : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent routedEvent(type, local, local, global,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, original->modifiers(),
        original->pointingDevice());
    const QScopedValueRollback guard(delivering, true);
    QCoreApplication::sendEvent(target, &routedEvent);
}
