/*
 * Builds the login form and turns its events into calls on a presenter, which answers through
 * openHome and openVerification. viewDidLoad creates the widgets, lays them out, selects the
 * starting country and creates the presenter before the sign-in signals are connected. The button
 * and the Return key in the password field both end in login, which gathers the country, number
 * and password. The biometric route reads stored credentials and enters the same presenter by
 * another method. Callbacks that may run late hold QPointers, so they do nothing once their target
 * has been destroyed.
 */
#include "auth/LoginVC.h"

#include "app/Coordinator.h"
#include "auth/AuthViews.h"
#include "auth/ForgetPasswordVC.h"
#include "auth/LoginPresenter.h"
#include "auth/SignUpViewController.h"
#include "auth/VerificationVC.h"
#include "auth/core/BiometricAuthManager.h"
#include "net/KeychainService.h"
#include "platform/Dispatch.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/AppColors.h"
#include "ui/CountryPickerView.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/TapAction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginVC::LoginVC(const QColor& statusColor)
    : BaseVC(statusColor)
{
}

LoginVC::~LoginVC() = default;

void LoginVC::viewDidLoad()
{
    // Replaces the colour that was given to the constructor.
    setStatusColor(AppColors::background());
    BaseVC::viewDidLoad();
    QWidget* root = view();
    QVBoxLayout* column = AuthViews::formColumn(root, QStringLiteral("loginScroll"));

    loginTitleLabel = AuthViews::titleLabel(QStringLiteral("loginTitleLabel"), root);
    loginSubtitleLabel = AuthViews::subtitleLabel(QStringLiteral("loginSubtitleLabel"), root);
    phoneView = new PhoneView(root);
    phoneView->setObjectName(QStringLiteral("phoneView"));
    passwordLabel = AuthViews::fieldHeader(QStringLiteral("passwordLabel"), root);
    passwordView = AuthViews::passwordField(
        QStringLiteral("passwordView"), L(QStringLiteral("password_placeholder")), root);
    forgetPasswordLabel = AuthViews::linkLabel(QStringLiteral("forgetPasswordLabel"),
        L(QStringLiteral("forget_password")), QString(), 14, root);
    // Trailing follows the reading direction: the right edge in a left-to-right layout, the left
    // edge in a right-to-left one.
    forgetPasswordLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    signInButton = AuthViews::mainButton(QStringLiteral("signInButton"), QString(), root);
    biometricBtnImage = new QPushButton(root);
    biometricBtnImage->setObjectName(QStringLiteral("biometricBtnImage"));
    signupLabel = AuthViews::linkLabel(
        QStringLiteral("signupLabel"), L(QStringLiteral("signup_label")), QString(), 15, root);

    column->addSpacing(40);
    column->addWidget(loginTitleLabel);
    column->addWidget(loginSubtitleLabel);
    column->addSpacing(24);
    column->addWidget(phoneView);
    column->addWidget(passwordLabel);
    column->addWidget(passwordView);
    column->addWidget(forgetPasswordLabel);
    column->addSpacing(24);
    column->addWidget(signInButton);
    column->addWidget(biometricBtnImage, 0, Qt::AlignHCenter);
    // The stretch takes the spare height, so the sign-up link stays at the bottom of the column.
    column->addStretch(1);
    column->addWidget(signupLabel);

    // The phone field, with its country picker on "+966".
    phoneView->delegate = this;
    // Fixed direction, so a right-to-left interface does not mirror the country code and the
    // number.
    phoneView->setLayoutDirection(Qt::LeftToRight);
    countryPicker = std::make_unique<CountryPickerView>(root->rect());
    countryPicker->setCountryByPhoneCode(QStringLiteral("+966"));
    // Called by hand because the picker gets its delegate only on the next line; this puts the
    // flag and code of the first country into the phone field.
    countryPickerViewDidSelectCountry(countryPicker.get(), countryPicker->selectedCountry());
    countryPicker->delegate = this;
    countryPicker->dataSource = this;

    signInButton->setText(L(QStringLiteral("login")));
    loginTitleLabel->setText(L(QStringLiteral("login_title")));
    loginSubtitleLabel->setText(L(QStringLiteral("login_subtitle")));
    passwordLabel->setText(L(QStringLiteral("new_password_header")));
    // The link text is set from a queued block, and the weak pointer covers a label destroyed
    // before the block runs.
    QPointer<QLabel> signup = signupLabel;
    Dispatch::main(
        [signup] {
            if (signup)
                AuthViews::setLinkText(
                    signup, L(QStringLiteral("signup_label")), L(QStringLiteral("signup")), 15);
        },
        this);

    biometricBtnImage->hide();
    connect(biometricBtnImage, &QPushButton::clicked, this, &LoginVC::loginUsingBiometric);

    QPointer<LoginVC> self(this);
    addTapAction(forgetPasswordLabel, [self] {
        if (self)
            self->navigator().push(new ForgetPasswordVC(AppColors::main()));
    });
    addTapAction(signupLabel, [self] {
        if (self)
            self->navigator().push(new SignUpViewController(AppColors::main()));
    });

    // Must exist before login can run, since login uses it without a null check.
    presenter = new LoginPresenter(this);
    connect(signInButton, &QPushButton::clicked, this, &LoginVC::login);
    connect(passwordView->textField, &QLineEdit::returnPressed, this, &LoginVC::login);
}

void LoginVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
}

void LoginVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}

// Reads the form at the moment of the tap. QLineEdit::text() returns a plain QString, so an
// untouched field reaches the presenter as an optional holding an empty string, not as nullopt.
void LoginVC::login()
{
    // Moves the focus to the root view, so the text field that had it stops editing.
    view()->setFocus();
    const Country country = countryPicker->selectedCountry();
    presenter->login(country.code, country.phoneCode, phoneView->phoneTextField->text(),
        passwordView->textField->text());
}

void LoginVC::loginUsingBiometric()
{
    // With the switch off, the user is told to enable it and no authentication starts.
    if (!BiometricAuthManager::isSwitchOn()) {
        showErrorWithMessage(L(QStringLiteral("biometric_auth_enable_message")));
        return;
    }
    QPointer<LoginVC> self(this);
    BiometricAuthManager::authenticate([self](bool success, const std::optional<QString>& error) {
        if (!self)
            return;
        if (success) {
            // The keychain callback needs just the presenter, so it holds that weakly and does not
            // refer to the screen.
            QPointer<LoginPresenter> presenter = self->presenter;
            KeychainService::loadBiometricCredentials(
                [presenter](const KeychainService::BiometricResult& result) {
                    // get_if gives null when the result holds something other than credentials,
                    // and then no sign-in is started.
                    const auto* credentials = std::get_if<BiometricCredentials>(&result);
                    if (presenter && credentials)
                        presenter->loginWithSavedCredentials(
                            credentials->userName, credentials->password);
                });
            return;
        }
        // The supplied error text wins; the fixed English sentence is used when there is none.
        self->showErrorWithMessage(
            error ? *error : QStringLiteral("Biometric authentication was canceled or failed"));
    });
}

void LoginVC::openHome()
{
    Coordinator::setHomeRoot();
}

void LoginVC::openVerification(const VerificationType& type)
{
    // The code screen is pushed on top, so the login screen stays beneath it in the stack. The
    // sign-up form passes true as the second argument and replaces itself instead.
    navigator().push(new VerificationVC(type, false, AppColors::background()));
}

void LoginVC::phoneViewDidTapCountryCode()
{
    countryPicker->showCountriesList(this);
}

void LoginVC::countryPickerViewDidSelectCountry(CountryPickerView*, const Country& country)
{
    phoneView->countryImageView->setPixmap(country.flagImage(24));
    phoneView->countryCodeLLabel->setText(country.phoneCode);
}
