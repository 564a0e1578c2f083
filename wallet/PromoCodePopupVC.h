#pragma once

#include "app/BasePopupVC.h"

#include <QPointer>
#include <optional>

class CustomButton;
class QLabel;
class QLineEdit;

// A small card for typing a promo code; its button is enabled while the code is not
// blank. Nothing opens it yet, and its button only reads the field.
class PromoCodePopupVC : public BasePopupVC {
    Q_OBJECT
public:
    PromoCodePopupVC();

    QPointer<QLabel> promoCodeTitleLabel;
    QPointer<QLabel> promoCodeStatusLabel;
    QPointer<QLineEdit> promoCodeTextField;
    QPointer<CustomButton> activiateButton;
    std::optional<QString> couponValue; // a code to prefill
    // Held weakly: a PromoCodePopupVCDelegate.
    QPointer<QObject> delegate;

    void validate();

protected:
    void viewDidLoad() override;
};
