#pragma once

#include "platform/CheckoutSettings.h"
#include "platform/uikit/ViewController.h"

#include <QPointer>
#include <functional>

class QPushButton;

// The card issuer's confirmation of a payment: approve or decline. One answer only.
class CheckoutConfirmationVC : public ViewController {
    Q_OBJECT
public:
    explicit CheckoutConfirmationVC(const CheckoutSettings& settings, QWidget* parent = nullptr);

    std::function<void(bool approve)> onAnswer;
    QPointer<QPushButton> approveButton;
    QPointer<QPushButton> declineButton;

protected:
    void viewDidLoad() override;

private:
    void answer(bool approve);
    CheckoutSettings settings;
    bool answered = false;
};
