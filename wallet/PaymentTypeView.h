#pragma once

#include "wallet/core/TripPaymentTypes.h"

#include <QLabel>
#include <QWidget>

// The row showing the payment type chosen so far on a booking screen. It has no tap
// of its own: the booking screen attaches the one that opens the chooser.
class PaymentTypeView : public QWidget {
    Q_OBJECT
public:
    explicit PaymentTypeView(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* paymentNameLabel = nullptr;
    QLabel* paymentImageView = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* arrowImageView = nullptr;

    TripPaymentTypes paymentType() const { return type; }
    // Shows the type's title and image.
    void setPaymentType(TripPaymentTypes paymentType);

private:
    TripPaymentTypes type = TripPaymentTypes::cash;
};
