/*
 * Gives a popup its translucent black background and ties the navigation bar's visibility to the
 * popup's appearance. Each override calls the base class first.
 */
#include "app/BasePopupWithoutDismissVC.h"

#include "platform/uikit/NavigationController.h"

#include <QPalette>

BasePopupWithoutDismissVC::BasePopupWithoutDismissVC(QWidget* parent)
    : ScreenBase(parent)
{
}

void BasePopupWithoutDismissVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, dimAlpha));
    view()->setPalette(palette);
    // The dim colour is painted only with auto-fill on.
    view()->setAutoFillBackground(true);
}

void BasePopupWithoutDismissVC::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // A popup shown outside a navigation controller has no bar to hide, and the same test guards
    // its return on disappearing.
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void BasePopupWithoutDismissVC::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

void BasePopupWithoutDismissVC::close(QObject* sender)
{
    Q_UNUSED(sender);
    dismiss(true);
}
