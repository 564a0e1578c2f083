/*
 * Builds the pay sheet and steers it with two flags. The pay button runs authorize, which hands a
 * token to the delegate; the answer comes back into completed, which either finishes at once or
 * leaves the failure on view. finish then tells the delegate, one time, that the sheet is done;
 * the sheet does not close itself. While authorizing is set, neither a second payment nor a cancel
 * gets through, and once finished is set later calls do nothing.
 */
#include "platform/uikit/PaymentAuthorizationViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

PaymentAuthorizationViewController* PaymentAuthorizationViewController::create(
    const PaymentRequest& request)
{
    // The last line is taken as the total, and the others are neither checked nor added up: lines
    // of 90, 10 and 100 give a total of 100. A negative total is refused like a zero one.
    if (request.paymentSummaryItems.isEmpty() || request.paymentSummaryItems.last().amount <= 0)
        return nullptr;
    return new PaymentAuthorizationViewController(request);
}

PaymentAuthorizationViewController::PaymentAuthorizationViewController(
    const PaymentRequest& request)
    : paymentRequest(request)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
}

void PaymentAuthorizationViewController::viewDidLoad()
{
    setObjectName(QStringLiteral("paySheetPage"));
    // A plain widget subclass paints a style sheet background only with this attribute. The
    // selector by object name keeps the rule from reaching the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#paySheetPage { background: rgba(0,0,0,90); }"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // The stretch takes up the free height and so holds the card at the bottom.
    page->addStretch(1);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("paySheet"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#paySheet { background: #F2F2F7; border-top-left-radius: 16px;"
                       " border-top-right-radius: 16px; }"));
    page->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 18, 20, 40);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    auto* brand = new QLabel(QStringLiteral("Pay"), card);
    brand->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 700; color: black;"));
    // The button captions and the amount format are read while the view is built, so texts must be
    // filled in before the view loads.
    cancelButton = new QPushButton(texts.cancel, card);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setFlat(true);
    cancelButton->setStyleSheet(
        QStringLiteral("QPushButton { color: #007AFF; font-size: 16px; border: none; }"));
    header->addWidget(brand);
    header->addStretch(1);
    header->addWidget(cancelButton);
    column->addLayout(header);
    const QString merchant = paymentRequest.merchantIdentifier;
    auto* merchantLabel = new QLabel(merchant, card);
    merchantLabel->setStyleSheet(QStringLiteral("font-size: 13px; color: #6B7280;"));
    column->addWidget(merchantLabel);
    for (qsizetype i = 0; i < paymentRequest.paymentSummaryItems.size(); ++i) {
        const PaymentSummaryItem& item = paymentRequest.paymentSummaryItems.at(i);
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(item.label, card);
        auto* amount = new QLabel(texts.amount(item.amount), card);
        // With three lines the one at index 2 is the total: it is drawn larger and bold, and its
        // amount label is the one kept in totalLabel.
        const bool total = i == paymentRequest.paymentSummaryItems.size() - 1;
        const QString style = total ? QStringLiteral("font-size: 20px; font-weight: 700;")
                                    : QStringLiteral("font-size: 16px;");
        label->setStyleSheet(style);
        amount->setStyleSheet(style);
        if (total)
            totalLabel = amount;
        row->addWidget(label);
        row->addStretch(1);
        row->addWidget(amount);
        column->addLayout(row);
    }
    statusLabel = new QLabel(card);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setStyleSheet(QStringLiteral("font-size: 15px; color: #374151;"));
    // Hidden until there is a status to tell, so that it takes no room in the column.
    statusLabel->hide();
    column->addWidget(statusLabel);
    payButton = new QPushButton(texts.pay, card);
    payButton->setObjectName(QStringLiteral("payButton"));
    payButton->setFixedHeight(52);
    payButton->setCursor(Qt::PointingHandCursor);
    payButton->setStyleSheet(
        QStringLiteral("QPushButton { background: black; color: white; border: none;"
                       " border-radius: 12px; font-size: 18px; font-weight: 600; }"
                       " QPushButton:disabled { background: #6B7280; }"));
    column->addWidget(payButton);
    connect(payButton, &QPushButton::clicked, this, &PaymentAuthorizationViewController::authorize);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (!authorizing)
            finish();
    });
}

void PaymentAuthorizationViewController::authorize()
{
    if (authorizing || finished)
        return;
    // The flag and the buttons change before the delegate is called, because it may answer within
    // that very call.
    authorizing = true;
    payButton->setEnabled(false);
    cancelButton->setEnabled(false);
    statusLabel->setText(texts.processing);
    statusLabel->show();
    // Nobody can take the payment without a delegate, so it ends as a failure, which gives the
    // shopper a working button to close the sheet.
    if (!delegate) {
        completed(PaymentAuthorizationStatus::failure);
        return;
    }
    // An opaque token that only the payment service reads.
    QByteArray token = QByteArrayLiteral("desktop-pay:");
    // Four random 32-bit numbers in hex, up to 32 digits in all. They are not padded, so the
    // length varies: the number 10 adds just "a".
    for (int i = 0; i < 4; ++i)
        token += QByteArray::number(QRandomGenerator::system()->generate(), 16);
    // The answer may come after the sheet is destroyed; the guarded pointer then reads null and
    // the answer is dropped.
    QPointer<PaymentAuthorizationViewController> self(this);
    delegate->paymentAuthorizationViewControllerDidAuthorizePayment(
        this, PaymentToken { token }, [self](PaymentAuthorizationStatus status) {
            if (self)
                self->completed(status);
        });
}

void PaymentAuthorizationViewController::completed(PaymentAuthorizationStatus status)
{
    if (finished)
        return;
    // Cleared before the failure branch, because the cancel button's handler refuses to finish
    // while it is set.
    authorizing = false;
    if (status == PaymentAuthorizationStatus::failure) {
        // The failure stays on the sheet until the shopper closes it.
        statusLabel->setText(texts.failed);
        statusLabel->setStyleSheet(QStringLiteral("font-size: 15px; color: #DC2626;"));
        statusLabel->show();
        // The cancel button becomes the way out. The pay button stays disabled, so another try
        // needs a new sheet.
        cancelButton->setText(texts.done);
        cancelButton->setEnabled(true);
        return;
    }
    statusLabel->setText(texts.done);
    statusLabel->show();
    // There is no pause after a success: how long the text stays visible depends on when the
    // delegate dismisses the sheet.
    finish();
}

void PaymentAuthorizationViewController::finish()
{
    if (finished)
        return;
    // Set before the delegate is told, so that a completion called again from inside that call
    // cannot report the end twice.
    finished = true;
    if (delegate)
        delegate->paymentAuthorizationViewControllerDidFinish(this);
}
