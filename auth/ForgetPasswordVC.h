/*
 * Declares a screen that takes callbacks from three helpers: the presenter reports a sent code,
 * the phone view a tap on the country code, and the picker a chosen country. The widgets belong to
 * Qt's parent tree and are only watched through QPointer.
 */
#pragma once

#include "app/ViewControllerWithTransparentNav.h"
#include "auth/core/ForgetPasswordPresenterDelegate.h"
#include "ui/CountryPickerViewDataSource.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/PhoneViewDelegate.h"

#include <QPointer>
#include <memory>

class CountryPickerView;
class CustomButton;
class ForgetPasswordPresenter;
class PhoneView;
class QLabel;

// The first step of a password reset: the phone that gets the reset code.
class ForgetPasswordVC : public ViewControllerWithTransparentNav,
                         public ForgetPasswordPresenterDelegate,
                         public PhoneViewDelegate,
                         public CountryPickerViewDelegate,
                         public CountryPickerViewDataSource {
    Q_OBJECT
public:
    explicit ForgetPasswordVC(const QColor& statusColor);
    // Defined in the source file because unique_ptr needs the complete CountryPickerView to delete
    // it, and here the class is only declared.
    ~ForgetPasswordVC() override;

    QPointer<QLabel> forgetPasswordLabel;
    QPointer<QLabel> forgetPasswordDescLabel;
    QPointer<PhoneView> phoneView;
    QPointer<CustomButton> sendButton;
    QPointer<QLabel> remeberPawwordReloginLabel;
    // Owned by this screen and created in viewDidLoad(); send() relies on it being there.
    std::unique_ptr<CountryPickerView> countryPicker;
    QPointer<ForgetPasswordPresenter> presenter;

    void send();
    void back();

    void didSendResetCode(const VerificationType& type) override;
    void phoneViewDidTapCountryCode() override;
    void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
