#pragma once

#include "app/ViewControllerWithTitle.h"
#include "wallet/ChargeWalletPresenterDelegate.h"
#include "wallet/core/ChargeTypeEnum.h"
#include "wallet/core/CheckoutVCDelegate.h"

#include <QPointer>

class ChargeWalletPresenter;
class CustomButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The top-up of one kind: an amount paid through the gateway checkout, a coupon code
// or a charging-card number.
class ChargeVC : public ViewControllerWithTitle,
                 public ChargeWalletPresenterDelegate,
                 public CheckoutVCDelegate {
    Q_OBJECT
public:
    explicit ChargeVC(const ChargeTypeEnum& chargeType);

    QPointer<QLabel> chargeTitleLabel;
    QPointer<QLabel> chargeDescLabel;
    QPointer<QLabel> chargeTypeTitleLabel;
    QPointer<QLineEdit> moneyAmountTextField;
    QPointer<QLabel> chargeTypeImageView;
    QPointer<QPushButton> closeButton;
    QPointer<CustomButton> sendButton;
    ChargeWalletPresenter* presenter;

    void charge();
    void close();
    void didChangeTextWithField();
    void finishTopUp();

    void showSuccess(const QString& message) override;
    void openCheckout(ViewController* checkout) override;
    void paymentCancelled(const PaymentWay& paymentWay) override;
    void paymentFailed(const QString& message, const PaymentWay& paymentWay) override;
    void paymentSucceeded(bool status, const PaymentWay& paymentWay) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupView();
    // The field's text as an analytics value; absent values are left out.
    QVariantMap paymentProperties(const std::optional<QString>& method) const;
    void dismissCheckout(std::function<void()> then = {});
};
