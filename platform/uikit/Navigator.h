#pragma once

#include "platform/uikit/ViewController.h"

class NavigationController;

// How a screen opens another. A push goes on the stack the screen is on (or on the stack
// itself when the screen is a navigation controller), with the tab bar hidden; with no
// stack, or no screen to push, nothing opens and the screen is deleted. A presentation
// goes over the screen.
class Navigator {
public:
    explicit Navigator(ViewController* from);

    // The stack a push goes on; nullptr when there is none.
    NavigationController* stack() const;
    // Whether screen was pushed.
    bool push(ViewController* screen, bool animated = true) const;
    void present(ViewController* screen, ViewController::ModalPresentationStyle style,
        ViewController::ModalTransitionStyle transition, bool animated = true) const;

private:
    QPointer<ViewController> from;
};
