/*
 * Builds the bank withdrawal form, passes its input to the presenter and leaves the screen once
 * the request succeeds. viewDidLoad creates the widgets first and the presenter last, because the
 * presenter's answers are written straight into those widgets. The bank field takes no typing:
 * eventFilter turns a tap on it into a list picker, whose choice goes to the presenter and not to
 * the field. Text returns through showBankName and showIban, and withdrawSucceeded announces the
 * new balance before it navigates back.
 */
#include "wallet/WithdrawMoneyVC.h"

#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NumberField.h"
#include "platform/uikit/ViewTag.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "wallet/WalletVC.h"
#include "wallet/core/BankPickerItem.h"
#include "wallet/core/WithdrawMoneyPresenter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The QLineEdit selector keeps the border and background off the "SA" label that sits inside the
// IBAN field. The 12px side padding is also the x position of that label, so change the two
// together.
const char* fieldStyle = "QLineEdit { background: white; border: 1px solid #E5E7EB;"
                         " border-radius: 12px; padding: 0 12px; }";

} // namespace

// Builds no widgets: the QPointer members stay null until viewDidLoad has run.
WithdrawMoneyVC::WithdrawMoneyVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

// Creates a field with its title label but adds neither to a layout; the caller places both. The
// label comes back through the title reference, which each call overwrites.
QLineEdit* WithdrawMoneyVC::addField(const QString& objectName, QLabel*& title)
{
    title = new QLabel(this);
    title->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setFixedHeight(50);
    field->setFont(AppFont::font(AppFont::Weight::regular, 16));
    field->setStyleSheet(QString::fromLatin1(fieldStyle));
    return field;
}

void WithdrawMoneyVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 24);
    column->setSpacing(8);
    withdrawTitleLabel = new QLabel(this);
    withdrawTitleLabel->setFont(AppFont::font(AppFont::Weight::bold, 24));
    withdrawDescLabel = new QLabel(this);
    withdrawDescLabel->setWordWrap(true);
    withdrawDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 15));
    column->addWidget(withdrawTitleLabel);
    column->addWidget(withdrawDescLabel);
    column->addSpacing(10);

    // addField needs a plain QLabel* to bind to, which a QPointer member can't give. The one local
    // is reused, so each label must be copied to its member before the next addField call.
    QLabel* title = nullptr;
    bankTextField = addField(QStringLiteral("bankTextField"), title);
    bankTitleLabel = title;
    // Read-only stops typing but not mouse events; the filter installed next catches those to open
    // the picker.
    bankTextField->setReadOnly(true);
    bankTextField->installEventFilter(this);
    moneyAmountTextField = addField(QStringLiteral("moneyAmountTextField"), title);
    moneyAmountTitleLabel = title;
    ibanNumberTextField = addField(QStringLiteral("ibanNumberTextField"), title);
    ibanNumberTitleLabel = title;
    // The IBAN reads left to right after its fixed country letters in every language.
    ibanNumberTextField->setLayoutDirection(Qt::LeftToRight);
    ibanNumberTextField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setViewTag(ibanNumberTextField, 100);
    // Makes room for the prefix: 12px of style padding plus this 25px margin starts the text at
    // about 37, just where the label below ends (12 + 25).
    ibanNumberTextField->setTextMargins(25, 0, 0, 0);
    // A child label, not part of the field's text: text() returns what follows "SA", and so does
    // the value given to the presenter.
    auto* prefix = new QLabel(QStringLiteral("SA"), ibanNumberTextField);
    prefix->setObjectName(QStringLiteral("ibanPrefix"));
    prefix->setFont(AppFont::font(AppFont::Weight::medium, 14, AppFont::Family::alexandria));
    prefix->setStyleSheet(QStringLiteral("color: #94A3B8; background: transparent;"));
    // The height equals the field's fixed height of 50, so centring the label also lines it up
    // with the typed text.
    prefix->setGeometry(12, 0, 25, 50);
    prefix->setAlignment(Qt::AlignCenter);
    column->addWidget(bankTitleLabel);
    column->addWidget(bankTextField);
    column->addSpacing(6);
    column->addWidget(ibanNumberTitleLabel);
    column->addWidget(ibanNumberTextField);
    column->addSpacing(6);
    column->addWidget(moneyAmountTitleLabel);
    column->addWidget(moneyAmountTextField);
    column->addStretch(1);
    sendButton = new CustomButton(this);
    sendButton->setObjectName(QStringLiteral("sendButton"));
    sendButton->setButtonBackground(AppColors::main());
    sendButton->setFixedHeight(50);
    column->addWidget(sendButton);

    // Shows just the part to be typed, since the "SA" label is already in view.
    ibanNumberTextField->setPlaceholderText(QStringLiteral("00XXXX0000000000000000"));
    bankTextField->setPlaceholderText(L(QStringLiteral("bank_hint")));
    moneyAmountTextField->setPlaceholderText(L(QStringLiteral("withdraw_amount_hint")));
    ibanNumberTitleLabel->setText(L(QStringLiteral("iban_itle")));
    bankTitleLabel->setText(L(QStringLiteral("bank_itle")));
    moneyAmountTitleLabel->setText(L(QStringLiteral("withdraw_amount_title")));
    sendButton->setText(L(QStringLiteral("send_button_title")));
    withdrawDescLabel->setText(L(QStringLiteral("the_money_transferred_within_24_hour")));
    withdrawTitleLabel->setText(L(screenTitle));

    // The bank field is left out because its text comes from the picker, not from typing.
    for (QLineEdit* field : { moneyAmountTextField.data(), ibanNumberTextField.data() })
        NumberField::install(field);
    connect(sendButton, &QPushButton::clicked, this, &WithdrawMoneyVC::withdraw);
    // Must follow the creation of the fields: showBankName and showIban use them without a null
    // check, and loadData may lead to either.
    presenter = new WithdrawMoneyPresenter(this, this);
    presenter->loadData();
}

bool WithdrawMoneyVC::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release, so one tap opens one picker. Returning true ends the event here; other
    // events, and those of other objects, go on to the base class.
    if (watched == bankTextField && event->type() == QEvent::MouseButtonRelease) {
        showBanksPicker();
        return true;
    }
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void WithdrawMoneyVC::withdraw()
{
    // Hands over both texts as typed, amount first and then IBAN; nothing is checked here.
    presenter->withdraw(moneyAmountTextField->text(), ibanNumberTextField->text());
}

void WithdrawMoneyVC::showBanksPicker()
{
    // With no banks to list, a tap on the field has no visible effect.
    if (presenter->banks.isEmpty())
        return;
    PickerConfig config;
    for (const BankModel& bank : std::as_const(presenter->banks))
        config.items.append(AnyPickerItem(BankPickerItem(bank)));
    // Preselects the current bank when there is one, so that reopening the picker shows the
    // earlier choice.
    if (presenter->bank())
        config.selectedItems = { *presenter->bank() };
    config.selectionMode = PickerSelectionMode::single;
    config.type = PickerType::bank;
    auto* picker = new ListPickerPopup;
    picker->config = config;
    // The picker's callback may run after the presenter is gone. The QPointer turns null then and
    // the choice is dropped, where a raw pointer would dangle.
    QPointer<WithdrawMoneyPresenter> owner(presenter);
    picker->onApplySelection = [owner](const QList<AnyPickerItem>& chosen) {
        // An empty selection clears the bank. In single mode only the first chosen item counts.
        if (owner)
            owner->setBank(chosen.isEmpty() ? std::nullopt : std::optional(chosen.first()));
    };
    present(picker, true);
}

void WithdrawMoneyVC::withdrawSucceeded()
{
    // Posted before any navigation, so it goes out whichever way the screen is left, even when
    // there is nothing to pop or dismiss.
    NotificationCenter::shared().post(AppNotificationNames::updateWallet);
    if (NavigationController* nav = navigationController()) {
        for (ViewController* screen : nav->viewControllers()) {
            // Returns to the wallet itself and not just one step back: from a stack of WalletVC,
            // WithdrawTypesVC and this screen, both upper screens go.
            if (qobject_cast<WalletVC*>(screen)) {
                nav->popToViewController(screen, true);
                // Without this return the code would go on to the plain pop below and leave the
                // wallet too.
                return;
            }
        }
        // No wallet in the stack: go back a single screen.
        nav->popViewController(true);
        return;
    }
    // Outside a navigation stack the dismissal is asked of the screen two levels up, the one that
    // presented this screen's presenter. If either level is missing, nothing is dismissed.
    if (ViewController* presenting = presentingViewController()) {
        if (ViewController* above = presenting->presentingViewController())
            above->dismiss(true);
    }
}

void WithdrawMoneyVC::showBankName(const QString& name)
{
    bankTextField->setText(name);
}

void WithdrawMoneyVC::showIban(const QString& iban)
{
    ibanNumberTextField->setText(iban);
}

void WithdrawMoneyVC::showErrorWithMessage(const QString& message)
{
    // The message goes through L here, so callers can pass a localization key.
    showAlert(this, QString(), L(message));
}
