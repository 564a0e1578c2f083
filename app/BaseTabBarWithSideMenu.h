#pragma once

#include "app/BaseVC.h"

#include <QPointer>

class BarButtonItem;

// A tab root with the side-menu button as its only left bar item.
class BaseTabBarWithSideMenu : public BaseVC {
    Q_OBJECT
public:
    explicit BaseTabBarWithSideMenu(const QColor& statusColor, QWidget* parent = nullptr);

    QPointer<BarButtonItem> sideMenuItem;

    // The app has no side menu; the button does nothing.
    void showSideMenu() { }

protected:
    void viewDidLoad() override;
};
