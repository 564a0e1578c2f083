#pragma once

// A screen. Subclass it, build your widgets into view() in viewDidLoad(), and
// override the lifecycle hooks you need. The view is this widget itself and is
// loaded lazily: viewDidLoad() runs once, on the first view() call or before the
// first appearance, whichever comes first.
//
// Lifecycle order (every hook gets the animated flag of the transition; "did"
// hooks run after the animation, at once when animations are instant):
//   push B over A:           B viewDidLoad, A willDisappear, B willAppear,
//                            A didDisappear, B didAppear
//   pop B back to A:         B willDisappear, A willAppear, B didDisappear, A didAppear
//   tab switch A -> B:       as push (B viewDidLoad only on its first selection)
//   present B from A (full screen):
//                            B viewDidLoad, A willDisappear, B willAppear,
//                            B didAppear, A didDisappear
//   present B over full screen / over current context:
//                            B viewDidLoad, B willAppear, B didAppear (A stays shown,
//                            gets nothing)
//   dismiss B (full screen): B willDisappear, A willAppear, A didAppear, B didDisappear
//   dismiss B (over styles): B willDisappear, B didDisappear
//   window root R1 -> R2:    R1 willDisappear, R1 didDisappear, whatever R1 presented
//                            willDisappear/didDisappear, R2 viewDidLoad, R2 willAppear,
//                            R2 didAppear (the transition animation is only visual)
//   addChild(C) on a shown parent: C willMoveToParent, C willAppear, C didAppear,
//                            C didMoveToParent; removeFromParent mirrors it.
// Containers (navigation, tab bar, any parent) call a hook on themselves first,
// then forward it to the children they show. Only screens whose window is shown
// get appearance calls; a hook never runs twice in a row (no willAppear on a shown
// screen).
//
// Ownership: containers own their screens. A popped, dismissed or replaced screen
// is deleted with deleteLater(); keep a QPointer if you look at it afterwards.

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/uikit/TabBarItem.h"

class NavigationController;
class NavigationItem;
class TabBarController;
class Window;

class Navigator;

class ViewController : public QWidget {
    Q_OBJECT
public:
    enum class ModalPresentationStyle {
        FullScreen, // covers the window; what is under it disappears
        OverFullScreen, // covers the window; what is under it stays shown (popups)
        OverCurrentContext, // covers the presenter's own area; the presenter stays shown
    };
    enum class ModalTransitionStyle { CoverVertical, Fade };
    enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    // The screen's view (this widget), loading it first if needed.
    QWidget* view();
    void loadViewIfNeeded();
    bool isViewLoaded() const { return loaded; }

    QString title() const { return titleText; }
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    TabBarItem tabBarItem() const { return tabItem; }
    void setTabBarItem(const TabBarItem& item);
    bool hidesBottomBarWhenPushed() const { return hidesBottomBar; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBar = hides; }
    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle = style; }
    ModalTransitionStyle modalTransitionStyle() const { return transitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle = style; }

    // Child screens.
    ViewController* parentViewController() const { return parentController; }
    QList<ViewController*> childViewControllers() const;
    void addChild(ViewController* child);
    void removeFromParent();

    // Containers and presentation.
    NavigationController* navigationController() const;
    // How this screen pushes and presents others.
    Navigator navigator();
    TabBarController* tabBarController() const;
    ViewController* presentingViewController() const { return presentingController; }
    ViewController* presentedViewController() const { return presentedController; }
    // Presents over the window in the controller's own styles. A screen already
    // presenting something presents nothing more (a warning is logged).
    void present(ViewController* controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this screen presents (with everything above it); otherwise this
    // screen, or the nearest presented ancestor. completion runs even when there
    // was nothing to dismiss.
    void dismiss(bool animated, std::function<void()> completion = {});
    // Follows presented screens, a navigation stack's top and a tab bar's selected
    // screen down to the screen on top.
    ViewController* topMostViewController();

    // The window the view is in, or nullptr.
    Window* hostWindow() const;
    // How far the status bar, the home indicator and the bars of the containers
    // reach into this view.
    QMargins safeAreaInsets() const;

    AppearanceState appearanceState() const { return state; }
    bool isAppeared() const { return state == AppearanceState::Appeared; }
    // Driven by containers and the window; screens do not call these.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // The child a container shows (navigation top, selected tab); nullptr otherwise.
    virtual ViewController* visibleChildViewController() const { return nullptr; }
    // True when the tab bar should be hidden while this screen is shown.
    virtual bool wantsBottomBarHidden() const { return hidesBottomBar; }

Q_SIGNALS:
    void titleChanged(const QString& title);
    void tabBarItemChanged();

protected:
    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidLayoutSubviews() { }
    virtual void willMoveToParent(ViewController* parent) { Q_UNUSED(parent); }
    virtual void didMoveToParent(ViewController* parent) { Q_UNUSED(parent); }
    // The children that get this screen's appearance calls: by default every child
    // whose view is not hidden; containers narrow it to what they show.
    virtual QList<ViewController*> childrenForAppearance() const;
    // True for a container that loads the children it shows when its own view loads:
    // polishing them before that (a stack built for a tab not selected yet) leaves them
    // unloaded.
    virtual bool loadsShownChildrenItself() const { return false; }

    // For containers: make child a child screen whose view lives in host, without
    // appearance calls (the container drives those); and the reverse.
    void attachChild(ViewController* child, QWidget* host);
    void detachChild(ViewController* child);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Window;

    bool loaded = false;
    bool loading = false;
    QString titleText;
    NavigationItem* navItem = nullptr;
    TabBarItem tabItem;
    bool hidesBottomBar = false;
    ModalPresentationStyle presentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle transitionStyle = ModalTransitionStyle::CoverVertical;
    QPointer<ViewController> parentController;
    QList<QPointer<ViewController>> children;
    QPointer<ViewController> presentingController;
    QPointer<ViewController> presentedController;
    AppearanceState state = AppearanceState::Disappeared;
    bool transitionAnimated = false;
    QList<QPointer<ViewController>> forwarded;
};
