/*
 * Lets the user step a seat count up and down and places a payment row below it. The plus and
 * minus buttons call incrementValue and decrementValue, which check the limit, change
 * currentValue, rewrite the label and then notify the owner through valueChanged. The owner sets
 * maxSeatsCount and the callback; until it raises the maximum, the count stays at 1.
 */
#include "trips/SeatsView.h"

#include "app/core/NumberText.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "wallet/PaymentTypeView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Makes a round button: the radius of 18 is half of the 36-pixel side. The parent owns it.
QPushButton* stepButton(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setFixedSize(36, 36);
    b->setFont(AppFont::font(AppFont::Weight::bold, 20));
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                    "border-radius: 18px; }")
                         .arg(AppColors::main().name()));
    return b;
}
} // namespace

SeatsView::SeatsView(QWidget* parent)
    : QWidget(parent)
{
    setupView();
}

void SeatsView::setupView()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 6, 16, 6);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("seatsContent"));
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    contentView->setStyleSheet(
        QStringLiteral("#seatsContent { background: white; border-radius: 12px; }"));
    outer->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(14, 10, 14, 10);
    auto* stepper = new QHBoxLayout;
    titleLabel = new QLabel(contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 22));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    // This is the mathematical minus sign, not a hyphen, so it matches the plus in width and
    // height.
    minusButton = stepButton(QStringLiteral("−"), contentView);
    plusButton = stepButton(QStringLiteral("+"), contentView);
    seatsLabel = new QLabel(contentView);
    seatsLabel->setAlignment(Qt::AlignCenter);
    // A minimum width keeps the buttons from moving when the digits change.
    seatsLabel->setMinimumWidth(36);
    seatsLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    // The title takes the spare width, which pushes the stepper to the far edge.
    stepper->addWidget(titleLabel, 1);
    stepper->addWidget(minusButton);
    stepper->addWidget(seatsLabel);
    stepper->addWidget(plusButton);
    column->addLayout(stepper);
    paymentView = new PaymentTypeView(contentView);
    column->addWidget(paymentView);

    setAttribute(Qt::WA_StyledBackground, true);
    // Shows the starting count, since the label is otherwise rewritten only by a step.
    seatsLabel->setText(NumberText::integer(currentValue));
    // The selector matches by object name, so it has an effect only while the payment row's
    // content view is called paymentTypeContent.
    paymentView->contentView->setStyleSheet(
        QStringLiteral("#paymentTypeContent { background: white; }"));
    titleLabel->setText(L(QStringLiteral("seats_count_placeholder")));
    paymentView->titleLabel->setText(L(QStringLiteral("choose_payment")));
    connect(plusButton, &QPushButton::clicked, this, &SeatsView::incrementValue);
    connect(minusButton, &QPushButton::clicked, this, &SeatsView::decrementValue);
}

void SeatsView::incrementValue()
{
    // With a maximum of 3 the count goes 1, 2, 3 and further taps do nothing. The comparison also
    // holds if the maximum was lowered below the current count.
    if (currentValue >= maxSeatsCount)
        return;
    ++currentValue;
    seatsLabel->setText(NumberText::integer(currentValue));
    // Called last, so the owner finds the count and the label already updated. The callback is
    // optional, and calling an empty std::function would throw.
    if (valueChanged)
        valueChanged(currentValue);
}

void SeatsView::decrementValue()
{
    // The lowest step is from 2 to 1; at 1 the tap is ignored and no callback is made.
    if (currentValue < 2)
        return;
    --currentValue;
    seatsLabel->setText(NumberText::integer(currentValue));
    if (valueChanged)
        valueChanged(currentValue);
}
