/*
 * Takes an amount or a code for one top-up type and follows the charge to its end. charge() routes
 * the field's text to the presenter by kind; the presenter answers through showSuccess for coupons
 * and cards, or through openCheckout for a credit payment, whose checkout then reports back as
 * cancelled, failed or succeeded. A completed charge ends in finishTopUp, which announces the
 * wallet change and leaves the screen. Callbacks that run later hold the screen through a
 * QPointer, since it may be gone by then.
 */
#include "wallet/ChargeVC.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NumberField.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/Toast.h"
#include "wallet/ChargeWalletPresenter.h"
#include "wallet/ChooseTripPaymentVC.h"
#include "wallet/WalletSheetLayout.h"
#include "wallet/WalletVC.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The presenter is a child of this screen and knows its type from construction, but it has no
// screen to answer to until viewDidLoad calls setDelegate.
ChargeVC::ChargeVC(const ChargeTypeEnum& chargeType)
    : ViewControllerWithTitle(QStringLiteral("charge_button"), AppColors::main())
    , presenter(new ChargeWalletPresenter(chargeType, this))
{
}

void ChargeVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    presenter->setDelegate(this);
    QVBoxLayout* column = WalletSheetLayout::column(this, 20);
    closeButton = WalletSheetLayout::addCloseButton(this, column);
    chargeTypeImageView = new QLabel(this);
    chargeTypeImageView->hide();
    chargeTitleLabel = new QLabel(this);
    chargeTitleLabel->setFont(AppFont::font(AppFont::Weight::bold, 26));
    chargeTitleLabel->setStyleSheet(QStringLiteral("color: white;"));
    chargeDescLabel = new QLabel(this);
    chargeDescLabel->setWordWrap(true);
    chargeDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 16));
    chargeDescLabel->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(chargeTypeImageView);
    column->addWidget(chargeTitleLabel);
    column->addWidget(chargeDescLabel);
    column->addSpacing(24);
    chargeTypeTitleLabel = new QLabel(this);
    chargeTypeTitleLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    chargeTypeTitleLabel->setStyleSheet(QStringLiteral("color: white;"));
    moneyAmountTextField = new QLineEdit(this);
    moneyAmountTextField->setObjectName(QStringLiteral("moneyAmountTextField"));
    moneyAmountTextField->setFixedHeight(50);
    moneyAmountTextField->setFont(AppFont::font(AppFont::Weight::regular, 16));
    moneyAmountTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: none; border-radius: 12px; padding: 0 12px; }"));
    column->addWidget(chargeTypeTitleLabel);
    column->addWidget(moneyAmountTextField);
    column->addStretch(1);
    sendButton = WalletSheetLayout::addSendButton(this, column, QStringLiteral("charge_button"));
    setupView();

    connect(moneyAmountTextField, &QLineEdit::textChanged, this, &ChargeVC::didChangeTextWithField);
    connect(sendButton, &QPushButton::clicked, this, &ChargeVC::charge);
    connect(closeButton, &QPushButton::clicked, this, &ChargeVC::close);
}

void ChargeVC::setupView()
{
    const ChargeTypeEnum& type = presenter->type;
    chargeTitleLabel->setText(type.screenTitle());
    chargeDescLabel->setText(type.title());
    chargeTypeTitleLabel->setText(type.textFieldTitle());
    moneyAmountTextField->setPlaceholderText(type.hint());
    // The hints steer an on-screen keyboard and do not validate what a hardware keyboard types or
    // a paste brings in; the presenter still parses the amount when charging.
    moneyAmountTextField->setInputMethodHints(type.kind() == ChargeTypeEnum::Kind::credit
            ? Qt::ImhDigitsOnly | Qt::ImhPreferNumbers
            : Qt::ImhNone);
}

void ChargeVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    closeButton->setVisible(navigationController() == nullptr);
}

void ChargeVC::didChangeTextWithField()
{
    // Runs on each text change, for coupon codes and card numbers as well as amounts. If normalize
    // sets a different text, textChanged fires again and re-enters here, so it must settle on a
    // text that it leaves alone.
    NumberField::normalize(moneyAmountTextField);
}

void ChargeVC::charge()
{
    const QString text = moneyAmountTextField->text();
    // An empty field is passed as an absent value, so the presenter's required-field check decides
    // what to tell the user.
    const std::optional<QString> value
        = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    const ChargeTypeEnum& type = presenter->type;
    switch (type.kind()) {
    case ChargeTypeEnum::Kind::copoun:
        presenter->chargeByCoupon(value);
        return;
    case ChargeTypeEnum::Kind::chargingCard:
        presenter->chargeByCard(value);
        return;
    case ChargeTypeEnum::Kind::credit:
        presenter->startCharge(value, type.paymentWay().value_or(PaymentWay {}));
        return;
    }
}

void ChargeVC::close()
{
    dismiss(true);
}

void ChargeVC::showSuccess(const QString& message)
{
    // The alert is answered later, and the screen may have been destroyed meanwhile; the QPointer
    // is then null and nothing runs. The screen is left after the alert's callback, not when the
    // message appears.
    QPointer<ChargeVC> self(this);
    showAlert(this, QString(), message, [self](bool) {
        if (self)
            self->finishTopUp();
    });
}

void ChargeVC::openCheckout(ViewController* checkout)
{
    present(checkout, true);
}

QVariantMap ChargeVC::paymentProperties(const std::optional<QString>& method) const
{
    QVariantMap properties;
    if (method)
        properties.insert(QStringLiteral("PaymentMethod"), *method);
    // This is the field's text at the moment of the report, not the parsed number that the
    // presenter sends when the payment starts.
    properties.insert(QStringLiteral("Amount"), moneyAmountTextField->text());
    return properties;
}

// Runs then after the checkout has been dismissed, or at once when nothing is presented, so
// callers need not know whether a checkout is open. The check also matters because a dismiss with
// nothing on top is how close() removes this screen itself.
void ChargeVC::dismissCheckout(std::function<void()> then)
{
    if (presentedViewController()) {
        dismiss(true, std::move(then));
        return;
    }
    if (then)
        then();
}

void ChargeVC::paymentCancelled(const PaymentWay& paymentWay)
{
    AnalyticsManager::trackWithUser(
        AnalyticsEvent::paymentCancel, paymentProperties(paymentWay.name), true);
    dismissCheckout();
}

void ChargeVC::paymentFailed(const QString& message, const PaymentWay& paymentWay)
{
    QVariantMap properties = paymentProperties(paymentWay.name);
    properties.insert(QStringLiteral("Reason"), message);
    AnalyticsManager::trackWithUser(AnalyticsEvent::paymentFailure, properties, true);
    dismissCheckout();
    showToast(ToastTheme::error, L(QStringLiteral("Error")), message);
}

void ChargeVC::paymentSucceeded(bool status, const PaymentWay& paymentWay)
{
    // The checkout calls this for each status answer it can read, paid or not: a false status is
    // tracked as a cancelled payment and leaves the screen open.
    AnalyticsManager::trackWithUser(
        status ? AnalyticsEvent::paymentSuccess : AnalyticsEvent::paymentCancel,
        paymentProperties(paymentWay.nameLT), true);
    if (!status) {
        // An unpaid top-up is not a finished one: the amount stays for another try.
        dismissCheckout();
        showToast(ToastTheme::error, L(QStringLiteral("Error")),
            L(QStringLiteral("payment_not_completed")));
        return;
    }
    QPointer<ChargeVC> self(this);
    // Leaving waits for the checkout's dismissal, so the stack is not popped while the checkout
    // still lies over it.
    dismissCheckout([self] {
        if (self)
            self->finishTopUp();
    });
}

void ChargeVC::finishTopUp()
{
    // Posted before any navigation, so it goes out whichever of the ways below is taken.
    NotificationCenter::shared().post(AppNotificationNames::updateWallet);
    if (NavigationController* nav = navigationController()) {
        const QList<ViewController*> stack = nav->viewControllers();
        // The wallet screen is looked for through the whole stack before the trip payment screen,
        // so it wins wherever it lies. With ChooseTripPaymentVC, WalletVC, ChargeTypesVC, ChargeVC
        // the pop lands on WalletVC; a single loop testing both types would stop at
        // ChooseTripPaymentVC.
        for (ViewController* screen : stack) {
            if (qobject_cast<WalletVC*>(screen)) {
                nav->popToViewController(screen, true);
                return;
            }
        }
        for (ViewController* screen : stack) {
            if (qobject_cast<ChooseTripPaymentVC*>(screen)) {
                nav->popToViewController(screen, true);
                return;
            }
        }
        // Neither screen is in the stack, so just this one is popped.
        nav->popViewController(true);
        return;
    }
    // Without a stack the dismiss is called two levels down: if screen A presented the method list
    // and the list presented this top-up, it runs on A, so the list does not stay behind.
    if (ViewController* presenting = presentingViewController()) {
        if (ViewController* above = presenting->presentingViewController())
            above->dismiss(true);
    }
}
