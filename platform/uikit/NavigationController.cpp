/*
 * Keeps a stack of screens and shows the last one, under a bar that reflects the top two. Pushes,
 * pops and whole replacements build the new list and hand it to replaceStack(), which swaps the
 * stack at once, slides the two screens involved, and leaves hiding, detaching and deletion to a
 * closing callback. The bar's hidden state, its look and the status inset feed contentRect(),
 * which layoutContents() applies to the screens again on resizes, reparenting and bar changes. The
 * stack holds guarded pointers, so entries can turn null and are checked on reading.
 */
#include "platform/uikit/NavigationController.h"

#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"

#include <QEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace {
// The bar shows the top screen's items, with a back button when there is a screen below.
void showItemsOf(NavigationBar* bar, const QList<ViewController*>& list)
{
    ViewController* top = list.isEmpty() ? nullptr : list.last();
    ViewController* previous = list.size() > 1 ? list.at(list.size() - 2) : nullptr;
    bar->showItems(top, previous, list.size() > 1);
}
} // namespace

NavigationController::NavigationController(ViewController* root, QWidget* parent)
    : ViewController(parent)
    , bar(new NavigationBar(this))
{
    connect(bar, &NavigationBar::backTapped, this, [this]() { popViewController(true); });
    connect(bar, &NavigationBar::lookChanged, this, &NavigationController::layoutContents);
    if (root)
        replaceStack({ root }, false, true);
}

QList<ViewController*> NavigationController::viewControllers() const
{
    QList<ViewController*> list;
    for (const auto& vc : stack) {
        if (vc)
            list.append(vc);
    }
    return list;
}

ViewController* NavigationController::topViewController() const
{
    // Searches from the end and skips entries whose screen was destroyed: with A, B, null the
    // answer is B.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

ViewController* NavigationController::visibleViewController() const
{
    ViewController* top = topViewController();
    if (!top)
        return nullptr;
    ViewController* vc = top;
    while (vc->presentedViewController())
        vc = vc->presentedViewController();
    return vc;
}

void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    // A screen can be on the stack once, so pushing one that is already there does nothing, even
    // if it lies below the top.
    if (!controller || viewControllers().contains(controller))
        return;
    QList<ViewController*> list = viewControllers();
    list.append(controller);
    replaceStack(list, animated, true);
}

ViewController* NavigationController::popViewController(bool animated)
{
    QList<ViewController*> list = viewControllers();
    if (list.size() < 2)
        return nullptr;
    ViewController* popped = list.takeLast();
    replaceStack(list, animated, false);
    // The pointer stays valid only until the deferred deletion runs, unless the screen is put back
    // on the stack before the slide ends.
    return popped;
}

QList<ViewController*> NavigationController::popToRootViewController(bool animated)
{
    const QList<ViewController*> list = viewControllers();
    if (list.size() < 2)
        return {};
    replaceStack({ list.first() }, animated, false);
    return list.mid(1);
}

QList<ViewController*> NavigationController::popToViewController(
    ViewController* controller, bool animated)
{
    const QList<ViewController*> list = viewControllers();
    const int index = list.indexOf(controller);
    // An unknown screen (index -1) and the current top both leave the stack alone. With A, B, C, D
    // and B as target, A and B stay, and C and D are returned.
    if (index < 0 || index == list.size() - 1)
        return {};
    replaceStack(list.mid(0, index + 1), animated, false);
    return list.mid(index + 1);
}

void NavigationController::setViewControllers(
    const QList<ViewController*>& controllers, bool animated)
{
    QList<ViewController*> unique;
    for (ViewController* vc : controllers) {
        if (vc && !unique.contains(vc))
            unique.append(vc);
    }
    // From A, B, setting A, C moves forward since C is new, while setting A moves back. The empty
    // check comes first because last() needs a non-empty list.
    const bool forward = unique.isEmpty() || !viewControllers().contains(unique.last());
    replaceStack(unique, animated, forward);
}

bool NavigationController::wantsBottomBarHidden() const
{
    for (const auto& vc : stack) {
        if (vc && vc->hidesBottomBarWhenPushed())
            return true;
    }
    return false;
}

QList<ViewController*> NavigationController::childrenForAppearance() const
{
    ViewController* top = topViewController();
    return top ? QList<ViewController*> { top } : QList<ViewController*> {};
}

void NavigationController::finishRunning()
{
    Animations::finish(running);
    Animations::finish(barAnimation);
}

void NavigationController::replaceStack(
    const QList<ViewController*>& controllers, bool animated, bool forward)
{
    // Ends slides in progress before the old stack is read, so two transitions do not move the
    // same screens.
    finishRunning();
    const QList<ViewController*> old = viewControllers();
    ViewController* from = old.isEmpty() ? nullptr : old.last();
    ViewController* to = controllers.isEmpty() ? nullptr : controllers.last();

    QList<ViewController*> removed;
    for (ViewController* vc : old) {
        if (!controllers.contains(vc))
            removed.append(vc);
    }
    stack.clear();
    for (ViewController* vc : controllers) {
        // Screens kept from the old stack are already children and are not attached again.
        if (vc->parentViewController() != this)
            attachChild(vc, this);
        stack.append(vc);
        // Both the old and the new top are spared here, as the slide needs them visible.
        if (vc != to && vc != from)
            vc->hide();
    }
    // Also true when both stacks are empty. The same screen stays in view, so there are no
    // appearance calls, no slide and no didShowViewController().
    if (from == to) {
        // Only screens below the top changed.
        for (ViewController* vc : removed) {
            detachChild(vc);
            vc->hide();
            vc->deleteLater();
        }
        refreshBar();
        return;
    }

    const bool live = isAppeared();
    const bool slide = animated && live && from && to && !Animations::instant();
    if (to) {
        // A stack built before the container loads loads its top with it.
        if (isViewLoaded())
            to->loadViewIfNeeded();
        to->setGeometry(contentRect());
        to->show();
    }
    // The moving screen must lie on top: a pushed one covers the old top, a popped one uncovers
    // the new top. The bar is raised last to stay above both.
    if (forward && to)
        to->raise();
    else if (from)
        from->raise();
    bar->raise();
    refreshBar();
    if (TabBarController* tabs = tabBarController())
        tabs->updateTabBarVisibility();

    if (live) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }

    // The callback may run after a slide, when a screen could have been destroyed, so it holds
    // guarded pointers instead of raw ones.
    QPointer<ViewController> guardedFrom(from);
    QPointer<ViewController> guardedTo(to);
    QList<QPointer<ViewController>> gone;
    for (ViewController* vc : removed)
        gone.append(vc);
    const auto done = [this, guardedFrom, guardedTo, gone, live]() {
        // The old top stays visible if it has become the top again by now.
        if (guardedFrom && guardedFrom != topViewController())
            guardedFrom->hide();
        // A covered screen ends its slide off to the side; this puts it back into the content
        // area.
        layoutContents();
        // Uses the state captured at the start, so each begin call above gets its end call even if
        // the container's own state has changed since.
        if (live) {
            if (guardedFrom)
                guardedFrom->endAppearanceTransition();
            if (guardedTo)
                guardedTo->endAppearanceTransition();
        }
        for (const auto& vc : gone) {
            // Screens that returned to the stack in the meantime are kept.
            if (vc && !viewControllers().contains(vc)) {
                detachChild(vc);
                vc->hide();
                vc->deleteLater();
            }
        }
        // The argument is null after the stack was emptied or when the new top was destroyed.
        Q_EMIT didShowViewController(guardedTo);
    };

    if (!slide) {
        done();
        return;
    }
    const QRect area = contentRect();
    const int direction = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const int w = area.width();
    auto* group = new QParallelAnimationGroup(this);
    const auto move = [group](QWidget* widget, QPoint start, QPoint end) {
        auto* animation = new QPropertyAnimation(widget, "pos");
        animation->setDuration(Animations::slideMs);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setStartValue(start);
        animation->setEndValue(end);
        group->addAnimation(animation);
        widget->move(start);
    };
    const QPoint origin = area.topLeft();
    if (forward) {
        move(to, origin + QPoint(direction * w, 0), origin);
        // The lower screen travels 3/10 of the width, for depth. At width 400 a push moves the new
        // screen from x 400 to 0 and the old one from 0 to -120; right-to-left flips the signs.
        // Multiplying before dividing matters, as 3 / 10 alone is 0 in integers.
        move(from, origin, origin - QPoint(direction * w * 3 / 10, 0));
    } else {
        move(from, origin, origin + QPoint(direction * w, 0));
        move(to, origin - QPoint(direction * w * 3 / 10, 0), origin);
    }
    running = Animations::run(group, done);
}

int NavigationController::statusInset() const
{
    Window* host = hostWindow();
    if (!host)
        return parentViewController() ? 0 : Window::safeAreaInsets().top();
    const int top = mapTo(host, QPoint(0, 0)).y();
    // Only the part of the inset that overlaps this view counts: with an inset of 20, a view at y
    // 5 gets 15, and one at y 50 gets 0.
    return std::max(0, Window::safeAreaInsets().top() - top);
}

QRect NavigationController::contentRect() const
{
    if (barHidden || bar->extendsContent())
        return rect();
    const int top = statusInset() + NavigationBar::barHeight;
    // With an inset of 20, content starts at 64, and a height of 600 leaves 536. Views shorter
    // than the bar get height 0, not a negative one.
    return QRect(0, top, width(), std::max(0, height() - top));
}

void NavigationController::layoutContents()
{
    // Set before the geometry, which reuses the bar's own height.
    bar->setTopInset(statusInset());
    bar->setGeometry(0, 0, width(), bar->height());
    bar->setVisible(!barHidden);
    const QRect area = contentRect();
    for (ViewController* vc : viewControllers())
        vc->setGeometry(area);
}

void NavigationController::refreshBar()
{
    // A stack whose view is not loaded yet (a tab not selected so far) fills its bar
    // when it loads.
    if (isViewLoaded())
        showItemsOf(bar, viewControllers());
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    if (hidden == barHidden)
        return;
    Animations::finish(barAnimation);
    barHidden = hidden;
    if (!animated || !isVisible() || Animations::instant()) {
        layoutContents();
        return;
    }
    // Slide the bar out of (or into) view, then lay the content out again.
    bar->setTopInset(statusInset());
    bar->show();
    bar->raise();
    auto* animation = new QPropertyAnimation(bar, "pos");
    animation->setDuration(Animations::slideMs);
    animation->setStartValue(hidden ? QPoint(0, 0) : QPoint(0, -bar->height()));
    animation->setEndValue(hidden ? QPoint(0, -bar->height()) : QPoint(0, 0));
    // When showing, content takes its final place first and the bar then slides in over it. When
    // hiding, content keeps its place until the closing layoutContents(), which also hides the
    // bar.
    if (!hidden)
        layoutContents();
    barAnimation = Animations::run(animation, [this]() { layoutContents(); });
}

void NavigationController::viewDidLoad()
{
    if (ViewController* top = topViewController())
        top->loadViewIfNeeded();
    showItemsOf(bar, viewControllers());
    layoutContents();
}

void NavigationController::resizeEvent(QResizeEvent* event)
{
    layoutContents();
    ViewController::resizeEvent(event);
}

void NavigationController::changeEvent(QEvent* event)
{
    ViewController::changeEvent(event);
    // The status inset depends on the parent and the host window, so a move to another parent
    // needs a new layout.
    if (event->type() == QEvent::ParentChange)
        layoutContents();
}
