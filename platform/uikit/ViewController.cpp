/*
 * Drives a screen through loading, appearing and disappearing, and links it to its parent, its
 * children and the screens it presents. A begin call runs the "will" hook and passes the
 * transition on to the shown children; the matching end call runs the "did" hook and finishes
 * those same children, remembered in between in the forwarded list. Adding or removing a child
 * consults the appearance state so that the child catches up with its parent or leaves in order.
 * Presenting and dismissing only pick the screen and check the links here; the window does the
 * work. The links are guarded pointers, so a deleted screen reads as null.
 */
#include "platform/uikit/ViewController.h"

#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/Navigator.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"

#include <QEvent>
#include <QtGlobal>
#include <algorithm>

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

ViewController::~ViewController()
{
    // Child widgets die after this object's members; unhook them first.
    for (const auto& child : children) {
        if (child)
            child->parentController = nullptr;
    }
    children.clear();
    forwarded.clear();
    if (parentController)
        parentController->children.removeAll(this);
    // The back link is compared first, so a presenter that has since moved on to another screen
    // keeps its new link.
    if (presentingController && presentingController->presentedController == this)
        presentingController->presentedController = nullptr;
    if (presentedController && presentedController->presentingController == this)
        presentedController->presentingController = nullptr;
}

QWidget* ViewController::view()
{
    loadViewIfNeeded();
    return this;
}

void ViewController::loadViewIfNeeded()
{
    // The loading flag stops recursion: viewDidLoad() may call view() and gets the widget back
    // without a second run. Until the hook returns, isViewLoaded() is still false and resizes
    // cause no layout hook.
    if (loaded || loading)
        return;
    loading = true;
    viewDidLoad();
    loading = false;
    loaded = true;
}

void ViewController::setTitle(const QString& title)
{
    if (titleText == title)
        return;
    titleText = title;
    Q_EMIT titleChanged(title);
    if (navItem)
        Q_EMIT navItem->changed();
}

NavigationItem* ViewController::navigationItem()
{
    if (!navItem)
        navItem = new NavigationItem(this);
    return navItem;
}

void ViewController::setTabBarItem(const TabBarItem& item)
{
    tabItem = item;
    Q_EMIT tabBarItemChanged();
}

QList<ViewController*> ViewController::childViewControllers() const
{
    QList<ViewController*> list;
    for (const auto& child : children) {
        if (child)
            list.append(child);
    }
    return list;
}

void ViewController::attachChild(ViewController* child, QWidget* host)
{
    if (!child || child == this)
        return;
    // A child of another parent leaves it through removeFromParent(), which also ends its
    // appearance there. A child that is already here passes through, so this can move it to
    // another host without listing it twice.
    if (child->parentController && child->parentController != this)
        child->removeFromParent();
    child->willMoveToParent(this);
    if (!children.contains(child))
        children.append(child);
    child->parentController = this;
    child->setParent(host ? host : this);
    child->didMoveToParent(this);
}

void ViewController::detachChild(ViewController* child)
{
    if (!child || child->parentController != this)
        return;
    child->willMoveToParent(nullptr);
    children.removeAll(child);
    // A transition still under way must not reach the child when it ends here. The widget itself
    // is neither hidden nor reparented, so that is left to the container.
    forwarded.removeAll(child);
    child->parentController = nullptr;
    child->didMoveToParent(nullptr);
}

void ViewController::addChild(ViewController* child)
{
    if (!child || child == this || child->parentController == this)
        return;
    if (child->parentController)
        child->removeFromParent();
    child->willMoveToParent(this);
    children.append(child);
    child->parentController = this;
    child->setParent(this);
    // QWidget::setParent() leaves a moved widget hidden, and childrenForAppearance() would skip a
    // hidden child.
    child->show();
    // The child catches up with its parent: on a shown one it appears at once, and on an appearing
    // one it only begins, then joins forwarded so that the parent's end call completes it.
    // Otherwise nothing is sent now, and the parent's next appearance picks the child up.
    if (state == AppearanceState::Appeared) {
        child->beginAppearanceTransition(true, false);
        child->endAppearanceTransition();
    } else if (state == AppearanceState::Appearing) {
        child->beginAppearanceTransition(true, transitionAnimated);
        forwarded.append(child);
    }
    child->didMoveToParent(this);
}

void ViewController::removeFromParent()
{
    ViewController* parent = parentController;
    if (!parent)
        return;
    willMoveToParent(nullptr);
    // Done while the parent link is still set, so the disappearance hooks can still reach their
    // containers. For a screen still appearing, the begin call first completes the appearance, so
    // viewDidAppear() comes before viewWillDisappear().
    if (state == AppearanceState::Appeared || state == AppearanceState::Appearing) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    parent->children.removeAll(this);
    parent->forwarded.removeAll(this);
    parentController = nullptr;
    hide();
    // With no parent widget, nothing deletes the screen automatically any more; the caller has to
    // place it elsewhere or delete it.
    setParent(nullptr);
    didMoveToParent(nullptr);
}

NavigationController* ViewController::navigationController() const
{
    // Starts one level up, so a navigation controller asking for its own gets an enclosing one or
    // nullptr.
    for (ViewController* vc = parentController; vc; vc = vc->parentController) {
        if (auto* nav = qobject_cast<NavigationController*>(vc))
            return nav;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* vc = parentController; vc; vc = vc->parentController) {
        if (auto* tabs = qobject_cast<TabBarController*>(vc))
            return tabs;
    }
    return nullptr;
}

void ViewController::present(
    ViewController* controller, bool animated, std::function<void()> completion)
{
    if (!controller || controller == this)
        return;
    Window* window = hostWindow();
    // A screen whose dismissal is still animating has already left: its animation ends now
    // rather than refusing what comes next (a reply that arrives while it slides away).
    if (presentedController && window && !window->liveLayers().contains(presentedController))
        window->finishRunning();
    // Tested again because ending the dismissal may have cleared the link. When the call is
    // refused, here or below, completion does not run, unlike in dismiss().
    if (presentedController) {
        qWarning("ViewController: already presenting a screen; the new one is not presented");
        return;
    }
    if (!window) {
        qWarning("ViewController: cannot present from a screen that is not in a window");
        return;
    }
    window->presentController(this, controller, animated, std::move(completion));
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    ViewController* target = presentedController;
    if (!target) {
        // The walk starts at this screen and goes up, so a screen inside a presented navigation
        // stack dismisses the whole stack.
        for (ViewController* vc = this; vc; vc = vc->parentController) {
            if (vc->presentingController) {
                target = vc;
                break;
            }
        }
    }
    Window* window = target ? target->hostWindow() : nullptr;
    if (!window) {
        if (completion)
            completion();
        return;
    }
    window->dismissController(target, animated, std::move(completion));
}

ViewController* ViewController::topMostViewController()
{
    ViewController* vc = this;
    // A presented screen wins over a visible child, since it lies above it. The bound ends the
    // walk should the links ever form a loop.
    for (int guard = 0; guard < 1000; ++guard) {
        if (vc->presentedController) {
            vc = vc->presentedController;
        } else if (ViewController* child = vc->visibleChildViewController()) {
            vc = child;
        } else {
            break;
        }
    }
    return vc;
}

Window* ViewController::hostWindow() const
{
    return qobject_cast<Window*>(window());
}

QMargins ViewController::safeAreaInsets() const
{
    Window* host = hostWindow();
    if (!host)
        return Window::safeAreaInsets();
    // Where a view sits once its screen rests in the window: a screen that lays itself
    // out while it slides in takes the insets of its place, not of where the slide has it.
    const auto resting = [host](const QWidget* view) {
        const QWidget* layer = view;
        while (layer->parentWidget() && layer->parentWidget() != host)
            layer = layer->parentWidget();
        auto* screen = qobject_cast<ViewController*>(const_cast<QWidget*>(layer));
        if (!screen || layer->parentWidget() != host || !host->liveLayers().contains(screen))
            return view->mapTo(host, QPoint(0, 0));
        return host->frameFor(screen).topLeft() + view->mapTo(layer, QPoint(0, 0));
    };
    const QRect mine(resting(this), size());
    // Both limits are in window coordinates. Each enclosing container can only tighten them: bars
    // push the top limit down and the bottom limit up, so with nested containers the innermost
    // edge counts.
    int safeTop = Window::safeAreaInsets().top();
    int safeBottom = host->height() - Window::safeAreaInsets().bottom();
    for (ViewController* vc = parentController; vc; vc = vc->parentController) {
        if (auto* nav = qobject_cast<NavigationController*>(vc)) {
            NavigationBar* bar = nav->navigationBar();
            if (!nav->isNavigationBarHidden() && bar->isVisible())
                safeTop = std::max(safeTop, resting(bar).y() + bar->height());
        } else if (auto* tabs = qobject_cast<TabBarController*>(vc)) {
            TabBar* bar = tabs->tabBar();
            if (bar->isVisible())
                safeBottom = std::min(safeBottom, resting(bar).y());
        }
    }
    // With a top limit of 94, a view resting at y 0 gets 94, one at 60 gets 34 and one at 94 or
    // lower gets 0. With a bottom limit of 720, a view from 0 to 800 gets 80. Clamping keeps each
    // inset between 0 and the view's height.
    const int top = std::clamp(safeTop - mine.top(), 0, height());
    const int bottom = std::clamp(mine.top() + height() - safeBottom, 0, height());
    return QMargins(0, top, 0, bottom);
}

QList<ViewController*> ViewController::childrenForAppearance() const
{
    QList<ViewController*> list;
    for (const auto& child : children) {
        // isHidden() is about the child's own flag, so a child counts even while its parent is not
        // on screen yet.
        if (child && !child->isHidden())
            list.append(child);
    }
    return list;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (state == AppearanceState::Appearing || state == AppearanceState::Appeared)
            return;
        if (state == AppearanceState::Disappearing)
            endAppearanceTransition();
        // Loading comes before the state change: children added in viewDidLoad() get no calls from
        // addChild() and are begun by the loop below, after this screen's own hook.
        loadViewIfNeeded();
        state = AppearanceState::Appearing;
        transitionAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (state == AppearanceState::Disappearing || state == AppearanceState::Disappeared)
            return;
        if (state == AppearanceState::Appearing)
            endAppearanceTransition();
        state = AppearanceState::Disappearing;
        transitionAnimated = animated;
        viewWillDisappear(animated);
    }
    // A child added during viewWillAppear() is already listed and begun. Clearing keeps it from
    // being listed twice, and its second begin call returns at once.
    forwarded.clear();
    for (ViewController* child : childrenForAppearance()) {
        forwarded.append(child);
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    // The state changes before the hook, so isAppeared() is already true inside viewDidAppear().
    // An end call without a begin does nothing.
    if (state == AppearanceState::Appearing) {
        state = AppearanceState::Appeared;
        viewDidAppear(transitionAnimated);
    } else if (state == AppearanceState::Disappearing) {
        state = AppearanceState::Disappeared;
        viewDidDisappear(transitionAnimated);
    } else {
        return;
    }
    // Works on a copy because hooks may add or remove children. The list holds the children that
    // were begun, so one hidden meanwhile still gets its end call, while one deleted or moved to
    // another parent is skipped.
    const auto list = forwarded;
    forwarded.clear();
    for (const auto& child : list) {
        if (child && child->parentController == this)
            child->endAppearanceTransition();
    }
}

bool ViewController::event(QEvent* event)
{
    // Polishing loads a screen that is about to show (or be grabbed), but not one a
    // container keeps hidden, such as an unselected tab, nor one whose container loads
    // it with itself and is not loaded yet (a tab's stack is built at once, its top
    // screen loads on the tab's first selection).
    const bool containerUnloaded = parentController && !parentController->loaded
        && !parentController->loading && parentController->loadsShownChildrenItself();
    if (event->type() == QEvent::Polish && !containerUnloaded
        && !(testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden)))
        loadViewIfNeeded();
    const bool handled = QWidget::event(event);
    // Runs after the base class has handled the event, and only once loaded, so an override can
    // rely on the widgets built in viewDidLoad(). Together with resizeEvent() this can call the
    // hook many times, also before the screen appears.
    if (event->type() == QEvent::LayoutRequest && loaded)
        viewDidLayoutSubviews();
    return handled;
}

void ViewController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (loaded)
        viewDidLayoutSubviews();
}

Navigator ViewController::navigator()
{
    return Navigator(this);
}
