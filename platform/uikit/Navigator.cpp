/*
 * Finds the navigation stack a screen stands on and opens new screens on it or over the screen.
 * Both ways of opening take charge of the new screen: with nowhere to open it, it is deleted at
 * once, so a caller must not touch it after a failed call.
 */
#include "platform/uikit/Navigator.h"

#include "platform/uikit/NavigationController.h"

// The screen is held by a guarded pointer, so a Navigator may outlive it.
Navigator::Navigator(ViewController* from)
    : from(from)
{
}

NavigationController* Navigator::stack() const
{
    if (!from)
        return nullptr;
    if (auto* navigation = qobject_cast<NavigationController*>(from.data()))
        return navigation;
    return from->navigationController();
}

bool Navigator::push(ViewController* screen, bool animated) const
{
    if (!screen)
        return false;
    NavigationController* navigation = stack();
    if (!navigation) {
        delete screen;
        return false;
    }
    // Set before the push, so that the stack already finds it when it takes the screen.
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, animated);
    return true;
}

void Navigator::present(ViewController* screen, ViewController::ModalPresentationStyle style,
    ViewController::ModalTransitionStyle transition, bool animated) const
{
    if (!screen)
        return;
    if (!from) {
        delete screen;
        return;
    }
    screen->setModalPresentationStyle(style);
    screen->setModalTransitionStyle(transition);
    from->present(screen, animated);
}
