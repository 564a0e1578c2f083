/*
 * Asks for a phone number and has a reset code sent to it. The country picker supplies the country
 * and the phone view the number; send() gives both to ForgetPasswordPresenter, which answers
 * through didSendResetCode(), and that opens the verification screen. Tapping the country code
 * opens the picker's list, and the choice comes back to update the flag and code. The screen hides
 * the navigation bar while it is visible.
 */
#include "auth/ForgetPasswordVC.h"

#include "app/BaseScreenActions.h"
#include "auth/AuthViews.h"
#include "auth/VerificationVC.h"
#include "auth/core/ForgetPasswordPresenter.h"
#include "platform/Dispatch.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/AppColors.h"
#include "ui/CountryPickerView.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/TapAction.h"
#include "ui/Toast.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ForgetPasswordVC::ForgetPasswordVC(const QColor& statusColor)
    : ViewControllerWithTransparentNav(statusColor)
{
}

ForgetPasswordVC::~ForgetPasswordVC() = default;

void ForgetPasswordVC::viewDidLoad()
{
    // Replaces the colour passed to the constructor, and does so before the base class loads.
    setStatusColor(AppColors::background());
    ViewControllerWithTransparentNav::viewDidLoad();
    presenter = new ForgetPasswordPresenter(this);
    QWidget* root = view();
    QVBoxLayout* column = AuthViews::formColumn(root, QStringLiteral("forgetPasswordScroll"));
    forgetPasswordLabel = AuthViews::titleLabel(QStringLiteral("forgetPasswordLabel"), root);
    forgetPasswordDescLabel
        = AuthViews::subtitleLabel(QStringLiteral("forgetPasswordDescLabel"), root);
    phoneView = new PhoneView(root);
    phoneView->setObjectName(QStringLiteral("phoneView"));
    sendButton = AuthViews::mainButton(QStringLiteral("sendButton"), QString(), root);
    // Made with empty texts, the label starts as plain text; setLinkText() below switches it to
    // rich text, with the same size of 15.
    remeberPawwordReloginLabel = AuthViews::linkLabel(
        QStringLiteral("remeberPawwordReloginLabel"), QString(), QString(), 15, root);
    column->addSpacing(24);
    column->addWidget(forgetPasswordLabel);
    column->addWidget(forgetPasswordDescLabel);
    column->addSpacing(24);
    column->addWidget(phoneView);
    column->addSpacing(24);
    column->addWidget(sendButton);
    column->addStretch(1);
    column->addWidget(remeberPawwordReloginLabel);

    phoneView->delegate = this;
    // Keeps the phone row left to right in right-to-left languages too, as phone numbers are read
    // that way.
    phoneView->setLayoutDirection(Qt::LeftToRight);
    countryPicker = std::make_unique<CountryPickerView>(root->rect());
    countryPicker->setCountryByPhoneCode(QStringLiteral("+966"));
    // The picker has no delegate yet, so it cannot report the starting country itself. Calling the
    // handler directly puts the flag and code of +966 into the phone view; without it they would
    // be blank until the user chose a country.
    countryPickerViewDidSelectCountry(countryPicker.get(), countryPicker->selectedCountry());
    countryPicker->delegate = this;
    countryPicker->dataSource = this;

    forgetPasswordLabel->setText(L(QStringLiteral("forget_Password_title")));
    forgetPasswordDescLabel->setText(L(QStringLiteral("forget_Password_subtitle")));
    sendButton->setText(L(QStringLiteral("send_verify_code_button")));
    AuthViews::setLinkText(remeberPawwordReloginLabel, L(QStringLiteral("remeber_password_login")),
        L(QStringLiteral("login")), 15);

    // The tap action holds a guarded pointer, which becomes null when the screen is deleted, so a
    // late tap does nothing.
    QPointer<ForgetPasswordVC> self(this);
    addTapAction(remeberPawwordReloginLabel, [self] {
        if (self)
            self->back();
    });
    BaseScreenActions::addDismissBarButton(this);
    connect(sendButton, &QPushButton::clicked, this, &ForgetPasswordVC::send);
    connect(phoneView->phoneTextField, &QLineEdit::returnPressed, this, &ForgetPasswordVC::send);
}

// Pairs with viewWillDisappear(), which shows the bar again. Without that, the next screen on the
// same navigation controller would open with no bar.
void ForgetPasswordVC::viewWillAppear(bool animated)
{
    ViewControllerWithTransparentNav::viewWillAppear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
}

void ForgetPasswordVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTransparentNav::viewWillDisappear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}

void ForgetPasswordVC::send()
{
    // The number goes on exactly as typed, even when empty; validation is left to the presenter.
    // The country's code is passed, not the phoneCode shown beside the field.
    const QString text = phoneView->phoneTextField->text();
    presenter->sendResetCode(countryPicker->selectedCountry().code, text);
}

void ForgetPasswordVC::back()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void ForgetPasswordVC::didSendResetCode(const VerificationType& type)
{
    Dispatch::main([] {
        showToast(ToastTheme::success, QString(), L(QStringLiteral("sms_send_to_your_phone")),
            ToastPosition::bottom);
    });
    // The new screen goes on top of this one, so going back from it returns here with the number
    // still filled in.
    navigator().push(new VerificationVC(type, false, AppColors::background()));
}

void ForgetPasswordVC::phoneViewDidTapCountryCode()
{
    countryPicker->showCountriesList(this);
}

// The picker argument is unnamed because it is not used; viewDidLoad() also calls this directly,
// before the delegate is set.
void ForgetPasswordVC::countryPickerViewDidSelectCountry(CountryPickerView*, const Country& country)
{
    phoneView->countryImageView->setPixmap(country.flagImage(24));
    phoneView->countryCodeLLabel->setText(country.phoneCode);
}
