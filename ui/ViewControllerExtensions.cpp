#include "ui/ViewControllerExtensions.h"

#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"

namespace ViewControllerExtensions {

void addChild(ViewController* parent, ViewController* child, QWidget* container)
{
    if (!parent || !child || !container)
        return;
    parent->addChild(child);
    child->setParent(container);
    child->setGeometry(container->rect());
    child->show();
}

ViewController* keyWindowRootViewController()
{
    Window* key = Window::keyWindow();
    return key ? key->rootViewController() : nullptr;
}

ViewController* keyWindowTopMostViewController()
{
    ViewController* root = keyWindowRootViewController();
    return root ? root->topMostViewController() : nullptr;
}

ViewController* topViewController(ViewController* base)
{
    for (int guard = 0; base && guard < 1000; ++guard) {
        if (auto* navigation = qobject_cast<NavigationController*>(base)) {
            ViewController* visible = navigation->presentedViewController()
                ? navigation->presentedViewController()
                : navigation->topViewController();
            if (!visible)
                return nullptr;
            base = visible;
        } else if (auto* tabs = qobject_cast<TabBarController*>(base);
                   tabs && tabs->selectedViewController()) {
            base = tabs->selectedViewController();
        } else if (ViewController* presented = base->presentedViewController()) {
            base = presented;
        } else {
            return base;
        }
    }
    return base;
}

} // namespace ViewControllerExtensions
