#pragma once

class QWidget;
class ViewController;

// Screen lookups and child embedding beside those of the UI kit.
namespace ViewControllerExtensions {

// Makes child a child screen of parent whose view fills container.
void addChild(ViewController* parent, ViewController* child, QWidget* container);
// The root screen of the key window; nullptr when no window is key.
ViewController* keyWindowRootViewController();
// The top-most screen over the key window's root; nullptr when no window is key.
ViewController* keyWindowTopMostViewController();
// From base down: a navigation controller's visible screen, a tab bar controller's
// selected screen, then a presented screen (containers are looked into first, unlike
// ViewController::topMostViewController); nullptr for no base.
ViewController* topViewController(ViewController* base);

} // namespace ViewControllerExtensions
