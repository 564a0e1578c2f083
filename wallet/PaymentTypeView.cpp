/*
 * Builds a white card with a title above a row of image, payment name and arrow. The type and what
 * is shown for it change together in setPaymentType(), which the constructor calls last because it
 * writes into labels that must exist by then. The title gets no text here.
 */
#include "wallet/PaymentTypeView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/RightToLeft.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PaymentTypeView::PaymentTypeView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("paymentTypeContent"));
    // A plain QWidget paints a style sheet background only with this attribute. The rule names the
    // object, so the labels inside do not pick it up.
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    contentView->setStyleSheet(QStringLiteral("#paymentTypeContent { background: white; }"));
    outer->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);
    titleLabel = new QLabel(contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 22));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    column->addWidget(titleLabel);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    paymentImageView = new QLabel(contentView);
    paymentImageView->setFixedSize(28, 28);
    paymentNameLabel = new QLabel(contentView);
    paymentNameLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    paymentNameLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    arrowImageView = new QLabel(contentView);
    arrowImageView->setFixedSize(16, 16);
    // The arrow points towards the end of the reading direction, and it is chosen once, when the
    // view is built.
    arrowImageView->setPixmap(ImageAssets::pixmap(
        isRightToLeftLayout() ? QStringLiteral("left-arrow") : QStringLiteral("right-arrow"),
        QSize(16, 16)));
    row->addWidget(paymentImageView);
    row->addWidget(paymentNameLabel, 1);
    row->addWidget(arrowImageView);
    column->addLayout(row);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("PaymentTypeView { background: white; }"));
    setPaymentType(TripPaymentTypes::cash);
}

// Stores the type along with its name and image, so paymentType() agrees with what the row shows.
// The name is translated at the time of the call.
void PaymentTypeView::setPaymentType(TripPaymentTypes paymentType)
{
    type = paymentType;
    paymentNameLabel->setText(L(TripPaymentTypesInfo::titleKey(paymentType)));
    paymentImageView->setPixmap(
        ImageAssets::pixmap(TripPaymentTypesInfo::imageName(paymentType), QSize(28, 28)));
}
