#pragma once

#include "app/BaseVC.h"

// A screen kept for its layout file; it adds nothing to its base and nothing opens it.
class RateUserViewController : public BaseVC {
    Q_OBJECT
public:
    explicit RateUserViewController(QWidget* parent = nullptr);
};
