#pragma once

#include "app/BaseVC.h"

// A full screen under a transparent navigation bar with black items.
class ViewControllerWithTransparentNav : public BaseVC {
    Q_OBJECT
public:
    explicit ViewControllerWithTransparentNav(const QColor& statusColor, QWidget* parent = nullptr);

protected:
    void viewWillAppear(bool animated) override;
};
