#pragma once

#include "platform/uikit/ViewController.h"

class TabBar;

// Tabs of screens with a tab bar at the bottom. Only the selected screen is loaded
// and shown; switching is immediate. Each tab shows its screen's tabBarItem().
class TabBarController : public ViewController {
    Q_OBJECT
public:
    explicit TabBarController(QWidget* parent = nullptr);

    QList<ViewController*> viewControllers() const;
    // Takes the screens; earlier ones left out are deleted later. Selects the
    // first tab when the selection falls outside the new list.
    void setViewControllers(const QList<ViewController*>& controllers);

    int selectedIndex() const { return selected; }
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    void setSelectedViewController(ViewController* controller);

    TabBar* tabBar() const { return bar; }
    // Hides the bar while the selected screen asks for it (a pushed screen).
    void updateTabBarVisibility();

    ViewController* visibleChildViewController() const override { return selectedViewController(); }

Q_SIGNALS:
    // The user picked a tab (not emitted for setSelectedIndex).
    void didSelectViewController(ViewController* controller);

protected:
    // Subclasses that override it call this one first.
    void viewDidLoad() override;
    QList<ViewController*> childrenForAppearance() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshItems();
    void layoutContents();
    int homeInset() const;

    QList<QPointer<ViewController>> tabs;
    TabBar* bar;
    int selected = -1;
};
