/*
 * Declares a screen that is at once the view, the presenter's delegate and the delegate and data
 * source of the phone and country controls. The widgets are filled in by viewDidLoad, so login and
 * the country callbacks may run only after it.
 */
#pragma once

#include "app/BaseVC.h"
#include "auth/LoginVCPresenterDelegate.h"
#include "ui/CountryPickerViewDataSource.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/PhoneViewDelegate.h"

#include <QPointer>
#include <memory>

class CountryPickerView;
class CustomButton;
class CustomTextFieldView;
class LoginPresenter;
class PhoneView;
class QLabel;
class QPushButton;

// The login screen: phone number with its country, password, and the links to
// sign-up and to the forgotten-password screen.
class LoginVC : public BaseVC,
                public LoginVCPresenterDelegate,
                public PhoneViewDelegate,
                public CountryPickerViewDelegate,
                public CountryPickerViewDataSource {
    Q_OBJECT
public:
    explicit LoginVC(const QColor& statusColor);
    // Defined in the .cpp file, where CountryPickerView is a complete type; the unique_ptr below
    // could not destroy it from the forward declaration here.
    ~LoginVC() override;

    // These pointers are null until viewDidLoad and do not own the widgets, which belong to their
    // Qt parents.
    QPointer<QLabel> loginTitleLabel;
    QPointer<QLabel> loginSubtitleLabel;
    QPointer<QLabel> forgetPasswordLabel;
    QPointer<QLabel> signupLabel;
    QPointer<CustomTextFieldView> passwordView;
    QPointer<QLabel> passwordLabel;
    QPointer<PhoneView> phoneView;
    QPointer<CustomButton> signInButton;
    QPointer<QPushButton> biometricBtnImage;
    // The picker is created without a Qt parent, from a rectangle, so this pointer owns it.
    std::unique_ptr<CountryPickerView> countryPicker;
    QPointer<LoginPresenter> presenter;

    void login();
    void loginUsingBiometric();

    void openVerification(const VerificationType& type) override;
    void openHome() override;
    void phoneViewDidTapCountryCode() override;
    void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
