/*
 * Declares the payout form, which acts as the delegate of its presenter, its phone view and its
 * country picker. Input leaves through send, and the presenter answers through the three show
 * overrides.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "ui/CountryPickerViewDataSource.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/PhoneViewDelegate.h"
#include "wallet/core/PayoutPresenterDelegate.h"

#include <QPointer>

class CountryPickerView;
class CustomButton;
class PayoutPresenter;
class PhoneView;
class QLabel;
class QLineEdit;

// Wallet money to an STC Pay phone wallet: the phone, a whole amount within the
// balance, then the SMS code in a popup.
class PayoutVC : public ViewControllerWithTitle,
                 public PayoutPresenterDelegate,
                 public PhoneViewDelegate,
                 public CountryPickerViewDelegate,
                 public CountryPickerViewDataSource {
    Q_OBJECT
public:
    PayoutVC(const QString& titleKey, const QColor& statusColor);

    // The widgets are created in viewDidLoad, so these pointers are null before it runs; being
    // weak, they also turn null if a widget is destroyed.
    QPointer<PhoneView> phoneView;
    QPointer<QLineEdit> amountTextField;
    QPointer<QLabel> enterAmountLabel;
    QPointer<QLabel> balanceLabel;
    QPointer<QLabel> dailyBalanceLabel;
    QPointer<QLabel> errorLabel;
    QPointer<CustomButton> nextButton;
    QPointer<CountryPickerView> countryPicker;
    // Null until viewDidLoad creates it. Both send and the code popup use it without a check, so
    // neither may run before the view has loaded.
    PayoutPresenter* presenter = nullptr;

    void send();
    void showBalance(double amount) override;
    void showAmountError(const QString& message) override;
    void showCodePopup(const QString& phoneNumber) override;
    void phoneViewDidTapCountryCode() override;
    void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCountry();
};
