#pragma once

#include "platform/uikit/ViewController.h"

#include <QPointer>

class NavigationBar;
class QAbstractAnimation;

// A stack of screens under a navigation bar. Pushes slide in from the trailing
// side over 0.3 s (instant when animations are off). The bar shows the top
// screen's navigation item and a back button that pops. Content is laid out below
// the bar, or under it when the bar is hidden, translucent or transparent.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QWidget* parent = nullptr);

    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;
    // The top screen, or what it presents.
    ViewController* visibleViewController() const;

    void pushViewController(ViewController* controller, bool animated);
    // The popped screen (deleted later), or nullptr when only the root is left.
    ViewController* popViewController(bool animated);
    QList<ViewController*> popToRootViewController(bool animated);
    QList<ViewController*> popToViewController(ViewController* controller, bool animated);
    // Replaces the whole stack; screens left out are deleted later. The change
    // animates as a push when the new top is new to the stack, else as a pop.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);

    NavigationBar* navigationBar() const { return bar; }
    bool isNavigationBarHidden() const { return barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated);

    ViewController* visibleChildViewController() const override { return topViewController(); }
    // The tab bar hides while any screen on the stack asks for it.
    bool wantsBottomBarHidden() const override;

Q_SIGNALS:
    void didShowViewController(ViewController* controller);

protected:
    // Subclasses that override it call this one first.
    void viewDidLoad() override;
    QList<ViewController*> childrenForAppearance() const override;
    bool loadsShownChildrenItself() const override { return true; }
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void replaceStack(const QList<ViewController*>& controllers, bool animated, bool forward);
    void layoutContents();
    QRect contentRect() const;
    void refreshBar();
    void finishRunning();
    int statusInset() const;

    QList<QPointer<ViewController>> stack;
    NavigationBar* bar;
    bool barHidden = false;
    QPointer<QAbstractAnimation> running;
    QPointer<QAbstractAnimation> barAnimation;
};
