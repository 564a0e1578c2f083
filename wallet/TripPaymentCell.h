#pragma once

#include "wallet/ChargeTypeCell.h"

#include <QPointer>
#include <functional>

class QPushButton;

// A trip payment option; the wallet's row carries the top-up button.
class TripPaymentCell : public ChargeTypeCell {
    Q_OBJECT
public:
    explicit TripPaymentCell(QWidget* parent = nullptr);

    QPointer<QPushButton> chargeWalletButton;
    std::function<void()> onChargeButtonTapped;
};
