#pragma once

#include "app/BaseVCWithoutBackgroundColor.h"

#include <QPointer>

class QPushButton;

// The profile tab (rows of ProfileTabItemType; logout, deletion and mode switch).
// For now it holds the wallet row only.
class ProfileTabVC : public BaseVCWithoutBackgroundColor {
    Q_OBJECT
public:
    explicit ProfileTabVC(const QColor& statusColor);

    QPointer<QPushButton> walletRow;

protected:
    void viewDidLoad() override;
};
