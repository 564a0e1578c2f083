#pragma once

#include "app/BaseVC.h"

class QLabel;

// The popup shown while the posted offer waits for a captain. For now it shows its
// title; the countdown, the poll and the cancel come with the ride request screen.
class SearchDriverPopupVC : public BaseVC {
public:
    SearchDriverPopupVC();

    QLabel* titleLabel = nullptr;

protected:
    void viewDidLoad() override;
};
