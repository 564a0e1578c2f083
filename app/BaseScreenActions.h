#pragma once

class ViewController;

// Small actions every screen can use: a dismiss button that goes back, and a
// 300-point panel sliding up from the bottom edge.
class BaseScreenActions {
public:
    static constexpr int bottomChildHeight = 300;

    // Makes a "dismiss-button" image item the screen's left bar item; it runs
    // backButtonTapped.
    static void addDismissBarButton(ViewController* screen);
    // Pops the screen's navigation controller one screen, animated; nothing outside one.
    static void backButtonTapped(ViewController* screen);
    // Adds child as a child screen whose view slides up over 0.3 s from below the
    // parent's bottom edge to the parent's last 300 points, full width.
    static void showBottomChild(ViewController* parent, ViewController* child);
    // Slides the child's view back below the bottom edge over 0.3 s, then removes it
    // from the parent. The parent still owns the hidden widget (so that the same
    // panel can be shown again) and deletes it with itself.
    static void hideBottomChild(ViewController* parent, ViewController* child);
};
