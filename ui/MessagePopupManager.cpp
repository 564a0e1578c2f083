/*
 * Shows one popup at a time over the key window: it slides in from above and leaves to the right
 * when its time is up, or to the left when tapped. The popup on screen and its pending timer are
 * shared state, so showing and hiding both cancel the timer before going on. The popup stays
 * current until its slide out has ended.
 */
#include "ui/MessagePopupManager.h"

#include "platform/uikit/Animations.h"
#include "platform/uikit/Window.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

MessagePopupManager& MessagePopupManager::shared()
{
    // Created on first use and never deleted.
    static MessagePopupManager* manager = new MessagePopupManager;
    return *manager;
}

void MessagePopupManager::showPopup(QWidget* popup, std::function<bool()> hasMessage)
{
    if (!popup)
        return;
    if (current) {
        // The old popup goes without an animation. Its timer has to be cancelled first, or it
        // would hide the new popup early.
        dismissItem.cancel();
        current->deleteLater();
        current = nullptr;
    }
    Window* window = Window::keyWindow();
    if (!window) {
        // The manager takes over the popup in this case too, so the caller must not use it after
        // the call.
        popup->deleteLater();
        return;
    }
    current = popup;
    messageSet = std::move(hasMessage);
    window->addSubview(popup);
    popup->installEventFilter(this);
    const int margin = 12;
    const int width = window->width() - 2 * margin;
    const int height = popup->heightForWidth(width) > 0 ? popup->heightForWidth(width)
                                                        : popup->sizeHint().height();
    const QPoint shown(margin, Window::safeAreaInsets().top() + 8);
    // It starts with its bottom edge on the window's top edge, just out of sight.
    popup->setGeometry(QRect(QPoint(margin, -height), QSize(width, height)));
    auto* slideIn = new QPropertyAnimation(popup, "pos");
    slideIn->setStartValue(popup->pos());
    slideIn->setEndValue(shown);
    slideIn->setDuration(slideMs);
    slideIn->setEasingCurve(QEasingCurve::OutCubic);
    Animations::run(slideIn, {});
    // The time runs from the start of the slide in, not from its end.
    dismissItem = Clock::shared().schedule(autoHideMs, this, [this] { hidePopup(true); });
}

void MessagePopupManager::handlePopupTap()
{
    // With no callback, or one that returns false, a tap does nothing and the timer keeps running.
    if (current && messageSet && messageSet())
        hidePopup(false);
}

void MessagePopupManager::hidePopup(bool toRight)
{
    if (!current)
        return;
    dismissItem.cancel();
    QWidget* popup = current;
    const int w = Window::keyWindow() ? Window::keyWindow()->width() : Window::phoneWidth;
    // A full window width carries the popup out of view, as it is narrower than the window.
    const int offset = toRight ? w : -w;
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(popup->graphicsEffect());
    // An opacity effect already in place is reused and fades on from its present value. Any other
    // effect is replaced, since a widget holds only one.
    if (!fade) {
        fade = new QGraphicsOpacityEffect(popup);
        fade->setOpacity(1);
        popup->setGraphicsEffect(fade);
    }
    auto* group = new QParallelAnimationGroup;
    auto* slide = new QPropertyAnimation(popup, "pos");
    slide->setStartValue(popup->pos());
    slide->setEndValue(popup->pos() + QPoint(offset, 0));
    slide->setDuration(slideMs);
    group->addAnimation(slide);
    auto* alpha = new QPropertyAnimation(fade, "opacity");
    alpha->setStartValue(fade->opacity());
    alpha->setEndValue(0.0);
    alpha->setDuration(slideMs);
    group->addAnimation(alpha);
    // showPopup may delete this popup during the slide; the guarded pointer then turns null.
    QPointer<QWidget> target(popup);
    Animations::run(group, [this, target] {
        // The banner is gone only once it has slid out.
        if (target) {
            target->hide();
            target->deleteLater();
        }
        // A newer popup may have become current meanwhile and must stay so.
        if (current == target)
            current = nullptr;
    });
}

bool MessagePopupManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == current && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the popup, so dragging off it before letting go is not a
        // tap.
        if (mouse->button() == Qt::LeftButton
            && current->rect().contains(mouse->position().toPoint()))
            handlePopupTap();
    }
    return QObject::eventFilter(watched, event);
}
