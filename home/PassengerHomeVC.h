#pragma once

#include "app/BaseVCWithNavItems.h"

// The passenger home tab.
class PassengerHomeVC : public BaseVCWithNavItems {
    Q_OBJECT
public:
    explicit PassengerHomeVC(const QColor& statusColor);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
