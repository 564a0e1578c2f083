#pragma once

#include "app/BaseVCWithNavItems.h"

// The captain home map screen.
class DriverHomeVC : public BaseVCWithNavItems {
    Q_OBJECT
public:
    explicit DriverHomeVC(const QColor& statusColor);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
