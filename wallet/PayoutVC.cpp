/*
 * Builds the payout form and links it to a presenter that does the checking and the requests.
 * Input goes out through send, as the country code, the phone text and the amount text, unchecked
 * here. Results come back through showBalance, showAmountError and showCodePopup, so the widgets
 * must exist before the presenter is first asked for the balance at the end of viewDidLoad. The
 * country picker holds the selected country, and showCountry copies it to the phone view after
 * each change.
 */
#include "wallet/PayoutVC.h"

#include "auth/core/AppUser.h"
#include "platform/uikit/NumberField.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CountryPickerView.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/Toast.h"
#include "wallet/PayoutConfirmationCodePopupVC.h"
#include "wallet/WalletText.h"
#include "wallet/core/PayoutPresenter.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

PayoutVC::PayoutVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

void PayoutVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    presenter = new PayoutPresenter(this, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 24);
    column->setSpacing(10);

    phoneView = new PhoneView(this);
    phoneView->delegate = this;
    // Fixed left to right, so the phone row is not mirrored when the app runs in Arabic.
    phoneView->setLayoutDirection(Qt::LeftToRight);
    column->addWidget(phoneView);
    countryPicker = new CountryPickerView(rect(), this);
    // The picker stays hidden but is in use from the start: send reads the country from it even if
    // the list was never opened.
    countryPicker->hide();
    const auto& user = AppUser::shared().userData();
    // No user, no phone key and an empty key all fall back to +966, the Saudi Arabian code.
    const QString key = user && user->phoneKey && !user->phoneKey->isEmpty()
        ? *user->phoneKey
        : QStringLiteral("+966");
    countryPicker->setCountryByPhoneCode(key);
    phoneView->phoneTextField->setText(user ? user->phoneNumber.value_or(QString()) : QString());
    showCountry();
    // The delegate is set after the first country is chosen, so that country is drawn by the
    // direct showCountry call above and not by the callback.
    countryPicker->delegate = this;
    countryPicker->dataSource = this;

    const QColor header = AppColors::header();
    auto styled = [&](QLabel* label, AppFont::Weight weight, qreal size) {
        label->setFont(AppFont::font(weight, size));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, header);
        label->setPalette(palette);
        label->setWordWrap(true);
    };
    enterAmountLabel = new QLabel(this);
    styled(enterAmountLabel, AppFont::Weight::regular, 18);
    amountTextField = new QLineEdit(this);
    amountTextField->setObjectName(QStringLiteral("amountTextField"));
    enterAmountLabel->setBuddy(amountTextField);
    amountTextField->setFixedHeight(50);
    amountTextField->setFont(AppFont::font(AppFont::Weight::regular, 16));
    amountTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #E5E7EB; border-radius: 12px;"
        " padding: 0 12px; }"));
    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    styled(errorLabel, AppFont::Weight::regular, 18);
    // The red must come after styled, which would otherwise overwrite it with the header colour.
    QPalette red = errorLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    errorLabel->setPalette(red);
    balanceLabel = new QLabel(this);
    balanceLabel->setObjectName(QStringLiteral("balanceLabel"));
    styled(balanceLabel, AppFont::Weight::semiBold, 20);
    // showBalance colours the amount with a span, which needs rich text.
    balanceLabel->setTextFormat(Qt::RichText);
    dailyBalanceLabel = new QLabel(this);
    styled(dailyBalanceLabel, AppFont::Weight::regular, 18);
    column->addSpacing(6);
    column->addWidget(enterAmountLabel);
    column->addWidget(amountTextField);
    column->addWidget(errorLabel);
    column->addWidget(balanceLabel);
    column->addWidget(dailyBalanceLabel);
    column->addStretch(1);
    nextButton = new CustomButton(this);
    nextButton->setObjectName(QStringLiteral("nextButton"));
    nextButton->setButtonBackground(AppColors::main());
    nextButton->setFixedHeight(50);
    column->addWidget(nextButton);

    enterAmountLabel->setText(L(QStringLiteral("enter_amount")));
    nextButton->setText(L(QStringLiteral("next")));
    errorLabel->clear();
    NumberField::install(amountTextField);
    amountTextField->installEventFilter(this);
    connect(nextButton, &QPushButton::clicked, this, &PayoutVC::send);
    // Zero is shown until the presenter reports the real balance.
    showBalance(0);
    presenter->getBalance();
}

bool PayoutVC::eventFilter(QObject* watched, QEvent* event)
{
    // Going back to the amount field removes the old error. The event is still passed on, so the
    // field takes focus as usual.
    if (watched == amountTextField && event->type() == QEvent::FocusIn)
        errorLabel->clear();
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void PayoutVC::showCountry()
{
    const Country country = countryPicker->selectedCountry();
    phoneView->countryCodeLLabel->setText(country.phoneCode);
    phoneView->countryImageView->setPixmap(country.flagImage(24));
}

void PayoutVC::send()
{
    // Giving up focus makes the next tap in the field a new FocusIn, which is what clears an error
    // shown by this attempt.
    amountTextField->clearFocus();
    presenter->validateAndSend(countryPicker->selectedCountry().code,
        phoneView->phoneTextField->text(), amountTextField->text());
}

void PayoutVC::showBalance(double amount)
{
    const QString text = WalletText::amount(QStringLiteral("%0.2f SAR"), amount);
    dailyBalanceLabel->setText(
        WalletText::filled(QStringLiteral("remaining_daily_balance_transfer_%@"), { text }));
    // The line is escaped before the span is added, so the amount has to be searched for in its
    // escaped form too, or a special character in it would prevent the match.
    const QString line
        = WalletText::filled(QStringLiteral("current_balance_withdrawal_%@"), { text })
              .toHtmlEscaped();
    QPointer<QLabel> label(balanceLabel);
    // The timer is bound to this screen and dropped with it; the weak pointer covers a label
    // destroyed earlier.
    QTimer::singleShot(0, this, [label, line, text] {
        if (label) {
            QString rich = line;
            rich.replace(text.toHtmlEscaped(),
                QStringLiteral("<span style=\"color:#3DA0D8\">%1</span>")
                    .arg(text.toHtmlEscaped()));
            label->setText(rich);
        }
    });
}

void PayoutVC::showAmountError(const QString& message)
{
    errorLabel->setText(message);
}

void PayoutVC::showCodePopup(const QString& phoneNumber)
{
    const QString message = L(QStringLiteral("sms_send_to_your_phone"));
    // The toast waits for the next turn of the event loop, by which time the popup has been handed
    // to present.
    QTimer::singleShot(0, this, [message] { showToast(ToastTheme::success, QString(), message); });
    auto* popup = new PayoutConfirmationCodePopupVC(phoneNumber);
    // The popup uses this link to refresh the balance here once the code is verified.
    popup->delegate = this;
    popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    popup->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    present(popup, true);
}

void PayoutVC::phoneViewDidTapCountryCode()
{
    countryPicker->showCountriesList(this);
}

void PayoutVC::countryPickerViewDidSelectCountry(CountryPickerView*, const Country&)
{
    // The arguments are ignored and the country is read from the picker again, so the picker must
    // have stored the new selection before it calls this.
    showCountry();
}
