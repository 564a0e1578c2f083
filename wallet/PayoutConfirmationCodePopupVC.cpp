/*
 * Takes the code sent to a phone number and has the server check it before the payout counts as
 * requested. A tap on the action button runs confirm, which passes a non-empty code to verifyCode;
 * a false or failed reply shows an error and leaves the popup open for another try. Otherwise
 * verified refreshes the payout screen through the weak delegate, posts the wallet notification,
 * queues a toast and closes. The loader goes up before the request and comes down first in both
 * reply handlers.
 */
#include "wallet/PayoutConfirmationCodePopupVC.h"

#include "app/core/AppNotificationNames.h"
#include "net/PayoutRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/NumberField.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/Toast.h"
#include "wallet/PayoutVC.h"
#include "wallet/WalletText.h"
#include "wallet/core/PayoutPresenter.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

PayoutConfirmationCodePopupVC::PayoutConfirmationCodePopupVC(const QString& phoneNumber)
    : phoneNumber(phoneNumber)
{
}

void PayoutConfirmationCodePopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 0, 24, 0);
    // Equal stretches above and below keep the card vertically centred at any screen height.
    root->addStretch(1);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("codeCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the white background and the rounding to the card, so its labels,
    // field and buttons don't inherit them.
    card->setStyleSheet(QStringLiteral("#codeCard { background: white; border-radius: 20px; }"));
    root->addWidget(card);
    root->addStretch(1);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    titleLabel = new QLabel(card);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    subtitleLabel = new QLabel(card);
    subtitleLabel->setFont(AppFont::font(AppFont::Weight::regular, 16));
    subtitleLabel->setWordWrap(true);
    codeTextField = new QLineEdit(card);
    codeTextField->setObjectName(QStringLiteral("codeTextField"));
    titleLabel->setBuddy(codeTextField);
    codeTextField->setFont(AppFont::font(AppFont::Weight::semiBold, 18));
    codeTextField->setAlignment(Qt::AlignCenter);
    NumberField::install(codeTextField);
    codeTextField->setFixedHeight(50);
    codeTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #E5E7EB; border-radius: 12px; background: white; }"));
    confrimButton = new CustomButton(card);
    confrimButton->setObjectName(QStringLiteral("confrimButton"));
    confrimButton->setButtonBackground(AppColors::main());
    confrimButton->setFixedHeight(48);
    auto* closeButton = new QPushButton(L(QStringLiteral("cancel")), card);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // The text button under the action, as the other popups draw their Cancel.
    closeButton->setFont(AppFont::font(AppFont::Weight::medium, 17));
    closeButton->setMinimumHeight(44);
    closeButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: none; }")
            .arg(AppColors::secondaryText().name()));
    // The list order is the order on the card from top to bottom. The casts give the elements one
    // common type, which a braced list in a range loop needs.
    for (QWidget* w :
        { static_cast<QWidget*>(titleLabel.data()), static_cast<QWidget*>(subtitleLabel.data()),
            static_cast<QWidget*>(codeTextField.data()),
            static_cast<QWidget*>(confrimButton.data()), static_cast<QWidget*>(closeButton) })
        column->addWidget(w);

    titleLabel->setText(L(QStringLiteral("enter_verfication")));
    subtitleLabel->setText(WalletText::filled(QStringLiteral("fill_verfication_subtitle %@"),
        // Isolated left to right, so the "+" stays in front in Arabic text.
        { QChar(0x2066) + phoneNumber + QChar(0x2069) }));
    confrimButton->setText(L(QStringLiteral("send")));
    connect(confrimButton, &QPushButton::clicked, this, &PayoutConfirmationCodePopupVC::confirm);
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
}

void PayoutConfirmationCodePopupVC::confirm()
{
    const QString code = codeTextField->text();
    // An empty field sends no request and shows no message; the popup just stays open.
    if (code.isEmpty())
        return;
    verifyCode(code);
}

void PayoutConfirmationCodePopupVC::verifyCode(const QString& code)
{
    showLoader();
    requestModel<bool>(
        PayoutRoutes::VerifyPaymentPhoneNumber(code), this,
        [this](const AnyModel& model) {
            // The loader is removed before the result is looked at, so neither the error nor the
            // closing popup is left with it on top.
            dismissLoader();
            // A code the server answers with false was not verified.
            if (model.as<bool>() == false) {
                showErrorWithMessage(
                    CustomAPIError(CustomAPIError::operationNotCompleted).message());
                return;
            }
            verified();
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            showErrorWithMessage(error.message());
        });
}

void PayoutConfirmationCodePopupVC::verified()
{
    // The cast gives null when the payout screen is gone or the delegate is another kind of
    // object. Only the balance refresh is skipped then; the notification, toast and close still
    // happen.
    if (auto* payout = qobject_cast<PayoutVC*>(delegate.data()))
        payout->presenter->getBalance();
    NotificationCenter::shared().post(AppNotificationNames::updateWallet);
    const QString message = L(QStringLiteral("payout_request_sent"));
    // The lambda holds its own copy of the text and no pointer to the popup, so the toast doesn't
    // depend on the popup, which closes right after.
    Dispatch::main([message] { showToast(ToastTheme::success, QString(), message); });
    close();
}
