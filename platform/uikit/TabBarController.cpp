/*
 * Holds a list of child screens, shows the selected one, and keeps the bar, the visibility and the
 * appearance calls in step. A tap goes through setSelectedIndex, which swaps two screens;
 * setViewControllers replaces the whole list. Both end up in layoutContents, which sizes the bar
 * and the tabs. Children get appearance calls from here only while this controller has itself
 * appeared.
 */
#include "platform/uikit/TabBarController.h"

#include "platform/uikit/TabBar.h"
#include "platform/uikit/Window.h"

TabBarController::TabBarController(QWidget* parent)
    : ViewController(parent)
    , bar(new TabBar(this))
{
    connect(bar, &TabBar::tapped, this, [this](int index) {
        // Compared first, because the next call changes selected. The signal tells of taps alone,
        // not of selections made by code, and a tap on the current tab emits nothing.
        const bool changed = index != selected;
        setSelectedIndex(index);
        if (changed)
            Q_EMIT didSelectViewController(selectedViewController());
    });
}

QList<ViewController*> TabBarController::viewControllers() const
{
    QList<ViewController*> list;
    // The tabs are guarded pointers, so a screen destroyed elsewhere reads null and is left out.
    for (const auto& vc : tabs) {
        if (vc)
            list.append(vc);
    }
    return list;
}

void TabBarController::setViewControllers(const QList<ViewController*>& controllers)
{
    ViewController* oldSelected = selectedViewController();
    const bool live = isAppeared();
    for (ViewController* vc : viewControllers()) {
        if (!controllers.contains(vc)) {
            // The screen on view gets its disappearance calls while it is still attached.
            if (live && vc == oldSelected) {
                vc->beginAppearanceTransition(false, false);
                vc->endAppearanceTransition();
            }
            detachChild(vc);
            vc->hide();
            // A screen left out of the new list is deleted, so a caller must not use it again.
            vc->deleteLater();
        }
    }
    tabs.clear();
    for (ViewController* vc : controllers) {
        // Nulls and repeats are skipped: A, null, A, B becomes A, B.
        if (!vc || tabs.contains(vc))
            continue;
        // Only a new child is attached and connected; a kept one would otherwise be connected a
        // second time.
        if (vc->parentViewController() != this) {
            attachChild(vc, this);
            connect(vc, &ViewController::tabBarItemChanged, this, &TabBarController::refreshItems);
        }
        vc->hide();
        tabs.append(vc);
    }
    // The position is kept, not the screen: with index 1 selected, going from A, B to A, C selects
    // C.
    if (selected < 0 || selected >= tabs.size())
        selected = tabs.isEmpty() ? -1 : 0;
    refreshItems();
    ViewController* now = selectedViewController();
    if (now) {
        // Before this controller's own view is loaded the child's is left alone; viewDidLoad loads
        // it then.
        if (isViewLoaded())
            now->loadViewIfNeeded();
        now->show();
    }
    layoutContents();
    if (live && now && now != oldSelected) {
        now->beginAppearanceTransition(true, false);
        now->endAppearanceTransition();
    }
}

ViewController* TabBarController::selectedViewController() const
{
    return selected >= 0 && selected < tabs.size() ? tabs.at(selected).data() : nullptr;
}

void TabBarController::setSelectedViewController(ViewController* controller)
{
    const int index = viewControllers().indexOf(controller);
    if (index >= 0)
        setSelectedIndex(index);
}

void TabBarController::setSelectedIndex(int index)
{
    if (index < 0 || index >= tabs.size() || index == selected)
        return;
    ViewController* from = selectedViewController();
    selected = index;
    ViewController* to = selectedViewController();
    bar->setSelectedIndex(index);
    const bool live = isAppeared();
    if (to && isViewLoaded())
        to->loadViewIfNeeded();
    // The appearance calls bracket the swap: both begin before either screen is hidden or shown,
    // and end once the new layout is in place.
    if (live) {
        if (from)
            from->beginAppearanceTransition(false, false);
        if (to)
            to->beginAppearanceTransition(true, false);
    }
    if (from)
        from->hide();
    if (to)
        to->show();
    layoutContents();
    if (live) {
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
    }
}

void TabBarController::viewDidLoad()
{
    if (ViewController* vc = selectedViewController())
        vc->loadViewIfNeeded();
    layoutContents();
}

void TabBarController::updateTabBarVisibility()
{
    layoutContents();
}

QList<ViewController*> TabBarController::childrenForAppearance() const
{
    ViewController* vc = selectedViewController();
    return vc ? QList<ViewController*> { vc } : QList<ViewController*> {};
}

void TabBarController::refreshItems()
{
    QList<TabBarItem> items;
    for (ViewController* vc : viewControllers())
        items.append(vc->tabBarItem());
    bar->setItems(items);
    // setItems may have moved the bar's own selection, so it is set again from the controller's.
    bar->setSelectedIndex(selected);
}

int TabBarController::homeInset() const
{
    Window* host = hostWindow();
    if (!host)
        return Window::safeAreaInsets().bottom();
    // Only the part of the bar inside the home area needs an inset. In a window 844 high with a
    // bottom inset of 34, a controller ending at 844 gets 844 - 810 = 34, and one ending at 800
    // gets 0.
    const int bottom = mapTo(host, QPoint(0, height())).y();
    return std::max(0, bottom - (host->height() - Window::safeAreaInsets().bottom()));
}

void TabBarController::layoutContents()
{
    ViewController* vc = selectedViewController();
    const bool barShown = !(vc && vc->wantsBottomBarHidden()) && !tabs.isEmpty();
    // Must come first, since it changes the bar's height, which the lines below read.
    bar->setBottomInset(homeInset());
    bar->setGeometry(0, height() - bar->height(), width(), bar->height());
    bar->setVisible(barShown);
    bar->raise();
    const QRect area(0, 0, width(), barShown ? height() - bar->height() : height());
    // Hidden tabs are sized too, so they already fit when selected. At a height of 844 with a bar
    // of 83, each gets 761.
    for (ViewController* tab : viewControllers())
        tab->setGeometry(area);
}

void TabBarController::resizeEvent(QResizeEvent* event)
{
    layoutContents();
    ViewController::resizeEvent(event);
}
