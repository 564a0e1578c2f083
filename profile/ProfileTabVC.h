#pragma once

#include "app/BaseVCWithoutBackgroundColor.h"

class QPushButton;

// The profile tab (rows of ProfileTabItemType; logout, deletion and mode switch).
// Until it is built it offers the saved places row alone.
class ProfileTabVC : public BaseVCWithoutBackgroundColor {
    Q_OBJECT
public:
    explicit ProfileTabVC(const QColor& statusColor);

    QPushButton* savedPlacesRow() const { return savedPlaces; }

protected:
    void viewDidLoad() override;

private:
    QPushButton* savedPlaces = nullptr;
};
