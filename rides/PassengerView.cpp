/*
 * Lays out a photo, a column of texts and the contact buttons in one row on a rounded white card.
 * The owner fills the public labels directly, while the payment text and icon change together
 * through setPaymentType. Taps on the two buttons pass through callDriver and messageDriver to
 * callbacks that the owner can replace.
 */
#include "rides/PassengerView.h"

#include "trips/PersonView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/LabelFit.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PassengerView::PassengerView(QWidget* parent)
    : QWidget(parent)
{
    ViewStyle::of(this)->setBackgroundColor(AppColors::white());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    ViewStyle* content = ViewStyle::of(contentView);
    content->setBackgroundColor(AppColors::white());
    content->setCornerRadius(12);
    outer->addWidget(contentView);

    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(10);
    passengerPhoto = new QLabel(contentView);
    passengerPhoto->setFixedSize(52, 52);
    passengerPhoto->setPixmap(ImageAssets::pixmap(QStringLiteral("img_default_user"), { 52, 52 }));
    row->addWidget(passengerPhoto);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    passengerNameLabel = new QLabel(contentView);
    passengerNameLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    LabelFit::shrinkToOneLine(passengerNameLabel, 13);
    auto* numbers = new QHBoxLayout;
    // Its own gap: the rating and the trip count must not read as one number.
    numbers->setSpacing(12);
    totalRateLabel = new QLabel(contentView);
    totalRateLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    totalRateLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::header().name()));
    tripsCountLabel = new QLabel(contentView);
    tripsCountLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    tripsCountLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    numbers->addWidget(totalRateLabel);
    numbers->addWidget(tripsCountLabel);
    // The stretch takes the spare width, so that both numbers stay together at the leading edge;
    // the payment row below does the same.
    numbers->addStretch(1);
    auto* payment = new QHBoxLayout;
    payment->setSpacing(6);
    tripPriceLabel = new QLabel(contentView);
    tripPriceLabel->setFont(AppFont::font(AppFont::Weight::bold, 14));
    tripPriceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    tripPaymentTypeIcon = new QLabel(contentView);
    tripPaymentTypeIcon->setFixedSize(18, 18);
    tripPaymentTypeLabel = new QLabel(contentView);
    tripPaymentTypeLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    payment->addWidget(tripPriceLabel);
    payment->addWidget(tripPaymentTypeIcon);
    payment->addWidget(tripPaymentTypeLabel);
    payment->addStretch(1);
    texts->addWidget(passengerNameLabel);
    texts->addLayout(numbers);
    texts->addLayout(payment);
    // Only the texts stretch, which pushes the contact buttons to the far edge of the card.
    row->addLayout(texts, 1);

    // callButton and chatButton are null until this call sets them, so the connections below have
    // to come after it.
    contactStackView = PersonView::makeContactButtons(contentView, 13, callButton, chatButton);
    row->addWidget(contactStackView);
    connect(callButton, &QPushButton::clicked, this, &PassengerView::callDriver);
    connect(chatButton, &QPushButton::clicked, this, &PassengerView::messageDriver);
    // Starts as cash, so that the label and icon are not blank before the owner states the type.
    // It needs both labels to exist already.
    setPaymentType(true);
}

// Changes text and icon in one step, so that they cannot name different payment types.
void PassengerView::setPaymentType(bool isCash)
{
    tripPaymentTypeLabel->setText(
        L(isCash ? QStringLiteral("payment_cash") : QStringLiteral("payment_wallet")));
    tripPaymentTypeIcon->setPixmap(ImageAssets::pixmap(
        isCash ? QStringLiteral("cash") : QStringLiteral("online_payment"), { 18, 18 }));
}

// The default callback does nothing, but an owner may assign an empty function, and calling that
// would throw std::bad_function_call.
void PassengerView::callDriver()
{
    if (onCallTapped)
        onCallTapped();
}

// Guarded against an empty callback in the same way as callDriver.
void PassengerView::messageDriver()
{
    if (onMessageTapped)
        onMessageTapped();
}
