/*
 * Keeps a stack of screens with the root at the bottom and moves the window from one stack to the
 * next. Replacing the root, presenting and dismissing each call finishRunning first, then change
 * the layers, and animate last, so the cleanup left to an animation's completion belongs to a
 * stack already in force. Presenting and dismissing compare visibleLayers before and after the
 * change to learn which screens appear or disappear. Screens get these appearance calls only once
 * showEvent has set onScreen; that first show announces the ones already stacked.
 */
#include "platform/uikit/Window.h"

#include "platform/uikit/TouchTargets.h"

#include "platform/uikit/Animations.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/ViewController.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QVariantAnimation>
#include <algorithm>

namespace {
// Each window appends itself when constructed and removes itself when destroyed, which gives the
// oldest-first order and keeps dead pointers out.
QList<Window*>& allWindows()
{
    static QList<Window*> list;
    return list;
}

// A QPointer, so keyWindow() turns null when the key window is destroyed.
QPointer<Window>& currentKey()
{
    static QPointer<Window> key;
    return key;
}

// The old root's picture over the new root during a fade. It paints
// itself at the fade's opacity instead of through an opacity effect, which would keep a
// second window-sized picture and draw the first into it at every frame.
class RootPicture : public QWidget {
public:
    RootPicture(const QPixmap& picture, QWidget* parent)
        : QWidget(parent)
        , picture(picture)
    {
        // Qt must not fill the area behind the picture, or the new root would not show through as
        // the opacity falls.
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void setOpacity(qreal value)
    {
        opacity = value;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(opacity);
        painter.drawPixmap(0, 0, picture);
    }

private:
    QPixmap picture;
    qreal opacity = 1;
};
} // namespace

Window::Window(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tavro"));
    setFixedSize(phoneWidth, phoneHeight);
    allWindows().append(this);
    TouchTargets::install();
}

Window::~Window()
{
    allWindows().removeAll(this);
}

QList<Window*> Window::windows()
{
    return allWindows();
}

Window* Window::keyWindow()
{
    return currentKey();
}

ViewController* Window::rootViewController() const
{
    // Also null when the root was destroyed elsewhere, since its entry stays in the list as an
    // empty QPointer.
    return layers.isEmpty() ? nullptr : layers.first().data();
}

// Drops entries whose screen has been destroyed, so positions here can be lower than those in
// layers.
QList<ViewController*> Window::liveLayers() const
{
    QList<ViewController*> list;
    for (const auto& vc : layers) {
        if (vc)
            list.append(vc);
    }
    return list;
}

QList<ViewController*> Window::presentedControllers() const
{
    // Skips the first live layer only if the root is alive; otherwise that layer is itself a
    // presented screen.
    return liveLayers().mid(rootViewController() ? 1 : 0);
}

// Walks down from the top and stops after the first full-screen layer or the root, since what lies
// below is covered. With root, A (full screen) and B (over its context) stacked in that order, the
// result is B, A.
QList<ViewController*> Window::visibleLayers() const
{
    QList<ViewController*> shown;
    const QList<ViewController*> list = liveLayers();
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        ViewController* vc = list.at(i);
        shown.append(vc);
        const bool isRoot = i == 0 && vc == rootViewController();
        if (isRoot
            || vc->modalPresentationStyle() == ViewController::ModalPresentationStyle::FullScreen)
            break;
    }
    return shown;
}

QRect Window::frameFor(ViewController* controller) const
{
    // A screen over its presenter's context covers just the presenter's rectangle, mapped to
    // window coordinates; the root and other screens fill the window, as does one without a
    // presenter.
    if (controller != rootViewController()
        && controller->modalPresentationStyle()
            == ViewController::ModalPresentationStyle::OverCurrentContext) {
        if (ViewController* presenter = controller->presentingViewController())
            return QRect(presenter->mapTo(this, QPoint(0, 0)), presenter->size());
    }
    return rect();
}

void Window::finishRunning()
{
    Animations::finish(running);
}

void Window::layoutLayers()
{
    for (ViewController* vc : liveLayers())
        vc->setGeometry(frameFor(vc));
}

void Window::setRootViewController(
    ViewController* controller, RootTransition transition, int durationMs)
{
    // An earlier transition must settle before the layers are read, because its completion may
    // still hide or delete screens.
    finishRunning();
    ViewController* old = rootViewController();
    if (old == controller)
        return;
    // Without an old root on screen there is nothing to move over or fade from, so the change is
    // immediate.
    const bool animate = transition != RootTransition::None && onScreen && old
        && !Animations::instant() && durationMs > 0;
    // The move-in slides the new root over the old screens themselves, kept as they stand
    // until the move ends; only the fade needs a picture of them.
    const bool moveIn = animate && transition == RootTransition::MoveInFromLeft;
    // Taken before the old screens are hidden below; afterwards there would be nothing left to
    // picture.
    const QPixmap snapshot = animate && !moveIn ? grab() : QPixmap();

    // The old root leaves first, then whatever it presented.
    if (old && onScreen) {
        old->beginAppearanceTransition(false, false);
        old->endAppearanceTransition();
    }
    QList<ViewController*> presented = presentedControllers();
    // Top first, so a screen leaves before the one that presented it.
    std::reverse(presented.begin(), presented.end());
    for (ViewController* vc : presented) {
        if (onScreen) {
            vc->beginAppearanceTransition(false, false);
            vc->endAppearanceTransition();
        }
        // Links are cut in both directions now, because the objects live on until deleteLater
        // takes effect or the move-in ends.
        if (ViewController* presenter = vc->presentingController)
            presenter->presentedController = nullptr;
        vc->presentingController = nullptr;
    }
    QList<ViewController*> leaving = presented; // the top first, the old root last
    if (old)
        leaving.append(old);
    QList<QPointer<ViewController>> backdrop;
    for (ViewController* vc : std::as_const(leaving)) {
        if (moveIn) {
            backdrop.append(vc);
            continue;
        }
        // Deletion waits for the event loop, so a screen whose own code asked for the change can
        // still return from it.
        vc->hide();
        vc->deleteLater();
    }
    layers.clear();

    if (controller) {
        layers.append(controller);
        controller->setParent(this);
        controller->loadViewIfNeeded();
        controller->setGeometry(rect());
        controller->show();
        // Keeps the new root beneath the window's free subviews, which outlive a change of root.
        controller->lower();
        if (onScreen) {
            controller->beginAppearanceTransition(true, false);
            controller->endAppearanceTransition();
        }
    }
    // Sent after the layers are updated but before the visual transition is set up, so a listener
    // already finds the new root in place.
    Q_EMIT rootViewControllerChanged(controller);

    // Holds screens only for a move-in; otherwise the list is empty and this does nothing. The
    // QPointers allow for a screen deleted during the move.
    const auto dropBackdrop = [backdrop] {
        for (const QPointer<ViewController>& vc : backdrop) {
            if (vc) {
                vc->hide();
                vc->deleteLater();
            }
        }
    };
    if (!controller) {
        dropBackdrop();
        return;
    }
    if (moveIn) {
        // The new root moves in from the left over the old screens, which take no taps and
        // no typing meanwhile.
        QWidget* focused = focusWidget();
        // The list runs from the top to the old root, so it is read backwards: each stackUnder
        // places a screen directly below the new root, and the former top screen ends highest of
        // the old ones.
        for (auto vc = backdrop.crbegin(); vc != backdrop.crend(); ++vc) {
            (*vc)->setAttribute(Qt::WA_TransparentForMouseEvents);
            (*vc)->stackUnder(controller);
            if (focused && (*vc)->isAncestorOf(focused))
                focused->clearFocus();
        }
        QPointer<ViewController> guardedRoot(controller);
        // In a right-to-left layout the move is mirrored: at a width of 390 it starts at x = 390
        // instead of -390.
        const int from = layoutDirection() == Qt::RightToLeft ? width() : -width();
        controller->move(from, 0);
        auto* animation = new QPropertyAnimation(controller, "pos");
        animation->setDuration(durationMs);
        animation->setStartValue(QPoint(from, 0));
        animation->setEndValue(QPoint(0, 0));
        animation->setEasingCurve(Animations::defaultTiming());
        running = Animations::run(animation, [dropBackdrop, guardedRoot, this]() {
            dropBackdrop();
            // Fits the root to the window again, in case its size or position differs from the end
            // of the move.
            if (guardedRoot)
                guardedRoot->setGeometry(rect());
        });
        return;
    }
    if (!animate)
        return;
    auto* overlay = new RootPicture(snapshot, this);
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
    // The overlay is the window's child and may already be gone with it; deleting a null pointer
    // does nothing.
    QPointer<QWidget> guardedOverlay(overlay);
    auto* animation = new QVariantAnimation;
    animation->setDuration(durationMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(Animations::defaultTiming());
    // The overlay as context ends the connection when it is destroyed, so the lambda's raw pointer
    // is not used after that.
    connect(animation, &QVariantAnimation::valueChanged, overlay,
        [overlay](const QVariant& value) { overlay->setOpacity(value.toReal()); });
    running = Animations::run(animation, [guardedOverlay]() { delete guardedOverlay.data(); });
}

void Window::makeKeyAndVisible()
{
    currentKey() = this;
    show();
    raise();
    activateWindow();
}

void Window::addSubview(QWidget* view)
{
    if (!view)
        return;
    // setParent hides the widget, hence the explicit show; raise then puts it above the screens.
    view->setParent(this);
    view->show();
    view->raise();
}

void Window::bringSubviewToFront(QWidget* view)
{
    // Only a direct child is raised, because raise orders a widget among its own siblings.
    if (view && view->parentWidget() == this)
        view->raise();
}

void Window::presentController(ViewController* presenter, ViewController* controller, bool animated,
    std::function<void()> completion)
{
    finishRunning();
    // A screen can be in the stack once only. The refusal returns without running completion.
    if (controller->presentingController || liveLayers().contains(controller)) {
        qWarning("Window: the screen is already presented");
        return;
    }
    // The links are set before frameFor runs, which needs the presenter to place a screen over its
    // context.
    controller->presentingController = presenter;
    presenter->presentedController = controller;
    controller->setParent(this);
    controller->loadViewIfNeeded();

    // The screens visible before but not after are those the new one covers. Over a lone root, a
    // full-screen controller makes the root outgoing; one over its context leaves this list empty.
    const QList<ViewController*> before = visibleLayers();
    layers.append(controller);
    const QList<ViewController*> after = visibleLayers();
    QList<ViewController*> outgoing;
    for (ViewController* vc : before) {
        if (!after.contains(vc))
            outgoing.append(vc);
    }

    const QRect frame = frameFor(controller);
    controller->setGeometry(frame);
    controller->show();
    controller->raise();

    // Remembered for the completion, so that each begin call is matched by an end call whatever
    // onScreen says by then.
    const bool live = onScreen;
    if (live) {
        for (ViewController* vc : outgoing)
            vc->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    QPointer<ViewController> incoming(controller);
    QList<QPointer<ViewController>> leaving;
    for (ViewController* vc : outgoing)
        leaving.append(vc);
    // Covered screens are hidden only here, at the end, so they remain visible behind the arriving
    // one. Removing the effect also deletes it.
    const auto done = [incoming, leaving, live, completion]() {
        if (incoming)
            incoming->setGraphicsEffect(nullptr);
        if (live) {
            if (incoming)
                incoming->endAppearanceTransition();
            for (const auto& vc : leaving) {
                if (vc)
                    vc->endAppearanceTransition();
            }
        }
        for (const auto& vc : leaving) {
            if (vc)
                vc->hide();
        }
        if (completion)
            completion();
    };
    if (!animated || !live || Animations::instant()) {
        done();
        return;
    }
    QAbstractAnimation* animation = nullptr;
    if (controller->modalTransitionStyle() == ViewController::ModalTransitionStyle::Fade) {
        auto* effect = new QGraphicsOpacityEffect(controller);
        controller->setGraphicsEffect(effect);
        auto* fade = new QPropertyAnimation(effect, "opacity");
        fade->setDuration(Animations::fadeMs);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        animation = fade;
    } else {
        auto* slide = new QPropertyAnimation(controller, "pos");
        slide->setDuration(Animations::slideMs);
        slide->setEasingCurve(QEasingCurve::OutCubic);
        slide->setStartValue(QPoint(frame.x(), height()));
        slide->setEndValue(frame.topLeft());
        // Moved below the bottom edge before the animation starts, since the screen is already
        // shown at its final frame.
        controller->move(frame.x(), height());
        animation = slide;
    }
    running = Animations::run(animation, done);
}

void Window::dismissController(
    ViewController* target, bool animated, std::function<void()> completion)
{
    finishRunning();
    const QList<ViewController*> list = liveLayers();
    const int index = list.indexOf(target);
    // Covers a target that is not stacked (-1) and the root, which cannot be dismissed; completion
    // still runs, so a waiting caller continues.
    if (index <= 0 || target == rootViewController()) {
        if (completion)
            completion();
        return;
    }
    const QList<ViewController*> before = visibleLayers();
    // Everything above the target goes with it: dismissing A from root, A, B removes A and B and
    // leaves the root.
    const QList<ViewController*> removed = list.mid(index);
    layers.clear();
    for (ViewController* vc : list.mid(0, index))
        layers.append(vc);
    const QList<ViewController*> after = visibleLayers();

    QList<QPointer<ViewController>> incoming;
    QList<QPointer<ViewController>> outgoing;
    // Screens uncovered by the removal. They are placed and shown before the animation, so they
    // are there as the top one moves away.
    for (ViewController* vc : after) {
        if (!before.contains(vc))
            incoming.prepend(vc); // bottom first
    }
    // Removed screens that were already covered get no disappearance call here; they are only
    // cleaned up through gone.
    for (ViewController* vc : before) {
        if (removed.contains(vc))
            outgoing.append(vc); // top first
    }
    for (const auto& vc : incoming) {
        vc->setGeometry(frameFor(vc));
        vc->show();
    }
    const bool live = onScreen;
    if (live) {
        for (const auto& vc : outgoing)
            vc->beginAppearanceTransition(false, animated);
        for (const auto& vc : incoming)
            vc->beginAppearanceTransition(true, animated);
    }
    QList<QPointer<ViewController>> gone;
    for (ViewController* vc : removed)
        gone.append(vc);
    const auto done = [incoming, outgoing, gone, live, completion]() {
        if (live) {
            for (const auto& vc : incoming) {
                if (vc)
                    vc->endAppearanceTransition();
            }
            for (const auto& vc : outgoing) {
                if (vc)
                    vc->endAppearanceTransition();
            }
        }
        for (const auto& vc : gone) {
            if (!vc)
                continue;
            if (ViewController* presenter = vc->presentingController) {
                // Cleared only if the presenter still points at this screen, so a link to another
                // one survives.
                if (presenter->presentedController == vc)
                    presenter->presentedController = nullptr;
            }
            vc->presentingController = nullptr;
            vc->presentedController = nullptr;
            vc->setGraphicsEffect(nullptr);
            vc->hide();
            vc->deleteLater();
        }
        if (completion)
            completion();
    };
    // Only the topmost screen is animated; other removed ones stay where they are until the
    // completion hides them.
    ViewController* top = removed.last();
    if (!animated || !live || Animations::instant() || !before.contains(top)) {
        done();
        return;
    }
    QAbstractAnimation* animation = nullptr;
    if (top->modalTransitionStyle() == ViewController::ModalTransitionStyle::Fade) {
        auto* effect = new QGraphicsOpacityEffect(top);
        top->setGraphicsEffect(effect);
        auto* fade = new QPropertyAnimation(effect, "opacity");
        fade->setDuration(Animations::fadeMs);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        animation = fade;
    } else {
        auto* slide = new QPropertyAnimation(top, "pos");
        slide->setDuration(Animations::slideMs);
        slide->setEasingCurve(QEasingCurve::InCubic);
        slide->setStartValue(top->pos());
        slide->setEndValue(QPoint(top->x(), height()));
        animation = slide;
    }
    running = Animations::run(animation, done);
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLayers();
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as on restoring a minimized
    // window, and must not announce the screens again. onScreen stays set after a hide, so this
    // block runs once.
    if (!onScreen && !event->spontaneous()) {
        onScreen = true;
        layoutLayers();
        QList<ViewController*> shown = visibleLayers();
        // Bottom first, with every begin call made before the first end call.
        std::reverse(shown.begin(), shown.end());
        for (ViewController* vc : shown)
            vc->beginAppearanceTransition(true, false);
        for (ViewController* vc : shown)
            vc->endAppearanceTransition();
    }
    Application::shared().windowVisibilityChanged(this, true);
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Application::shared().windowVisibilityChanged(this, false);
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimizing need not send a hide event, so the state change is reported too; the window
    // counts as visible only if shown and not minimized.
    if (event->type() == QEvent::WindowStateChange)
        Application::shared().windowVisibilityChanged(
            this, !(windowState() & Qt::WindowMinimized) && isVisible());
}

void Window::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
