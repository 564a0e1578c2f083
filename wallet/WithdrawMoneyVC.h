/*
 * Declares the withdrawal form, which is both a screen and the delegate its presenter reports to.
 * User actions go out through withdraw and showBanksPicker, and results come back through the
 * overridden delegate methods.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "wallet/core/WithdrawMoneyPresenterDelegate.h"

#include <QPointer>

class CustomButton;
class QLabel;
class QLineEdit;
class WithdrawMoneyPresenter;

// Money from the wallet to a Saudi bank account: bank, IBAN after a fixed "SA", amount.
class WithdrawMoneyVC : public ViewControllerWithTitle, public WithdrawMoneyPresenterDelegate {
    Q_OBJECT
public:
    WithdrawMoneyVC(const QString& titleKey, const QColor& statusColor);

    // These pointers are null before viewDidLoad and become null again if Qt deletes the widget.
    QPointer<QLabel> withdrawTitleLabel;
    QPointer<QLabel> withdrawDescLabel;
    QPointer<QLabel> bankTitleLabel;
    QPointer<QLineEdit> bankTextField;
    QPointer<QLabel> moneyAmountTitleLabel;
    QPointer<QLineEdit> moneyAmountTextField;
    QPointer<QLabel> ibanNumberTitleLabel;
    QPointer<QLineEdit> ibanNumberTextField;
    QPointer<CustomButton> sendButton;
    // Null until the end of viewDidLoad; withdraw and showBanksPicker use it unchecked, so neither
    // may be called earlier.
    WithdrawMoneyPresenter* presenter = nullptr;

    void withdraw();
    void showBanksPicker();
    void withdrawSucceeded() override;
    void showBankName(const QString& name) override;
    void showIban(const QString& iban) override;
    // Failures of this screen are one-button alerts.
    void showErrorWithMessage(const QString& message) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(const QString& objectName, QLabel*& title);
};
