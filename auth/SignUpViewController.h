/*
 * Declares a form screen that plays several roles at once: it is the view its presenter talks to,
 * the delegate of the phone field, and both delegate and data source of a country picker. Its
 * labels, inputs and buttons sit in QPointers, which turn null when Qt deletes the widget, while
 * the country picker is owned outright. The city list comes in through setCities and is kept here
 * until the city picker needs it.
 */
#pragma once

#include "app/ViewControllerWithTransparentNav.h"
#include "app/core/AnyPickerItem.h"
#include "app/core/CityModel.h"
#include "auth/core/SignupPresenterDelegate.h"
#include "ui/CountryPickerViewDataSource.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/PhoneViewDelegate.h"

#include <QPointer>
#include <memory>
#include <optional>

class CountryPickerView;
class CustomButton;
class CustomTextFieldView;
class GenderView;
class PhoneView;
class QLabel;
class QLineEdit;
class QPushButton;
class SignupPresenter;

// The registration form of a new user.
class SignUpViewController : public ViewControllerWithTransparentNav,
                             public SignupPresenterDelegate,
                             public PhoneViewDelegate,
                             public CountryPickerViewDelegate,
                             public CountryPickerViewDataSource {
    Q_OBJECT
public:
    explicit SignUpViewController(const QColor& statusColor);
    // Must be defined where CountryPickerView is a complete type, because the unique_ptr below
    // deletes it and this header only forward-declares the class.
    ~SignUpViewController() override;

    QPointer<QLabel> signupTitleLabel;
    QPointer<QLabel> signupSubtitleLabel;
    QPointer<QLabel> fullNameTitleLabel;
    QPointer<QLabel> emailTitleLabel;
    QPointer<QLabel> cityTitleLabel;
    QPointer<QLabel> passwordTitleLabel;
    QPointer<QLabel> referralCodeTitleLabel;
    QPointer<QLabel> termsLabel;
    QPointer<QLabel> loginLabel;
    QPointer<PhoneView> phoneView;
    QPointer<QLineEdit> fullNameTextField;
    QPointer<QLineEdit> emailTextField;
    QPointer<CustomTextFieldView> passwordView;
    QPointer<QLineEdit> cityTextField;
    QPointer<GenderView> genderView;
    QPointer<QLineEdit> referralCodeTextField;
    QPointer<CustomButton> signupButton;
    QPointer<QPushButton> backButton;

    // Has no value until setCities runs, which is a different state from a delivered list that is
    // empty.
    std::optional<QList<CityModel>> cities;
    std::optional<AnyPickerItem> selectedCity;
    std::unique_ptr<CountryPickerView> countryPicker;
    // A weak pointer: it does not keep the presenter alive and reads as null once the presenter is
    // deleted.
    QPointer<SignupPresenter> presenter;

    void signUpNewUser();
    void back();
    // Opens the city list; nothing without cities.
    void openCityPicker();
    void applyCities(const QList<AnyPickerItem>& chosen);

    // Replaces the whole list and leaves selectedCity as it was.
    void setCities(const QList<CityModel>& list) override { cities = list; }
    void openVerification(const VerificationType& type) override;
    void phoneViewDidTapCountryCode() override;
    void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
