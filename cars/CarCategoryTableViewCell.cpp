/*
 * Lays out a row with a category's picture, name and fare, plus a struck-through earlier fare when
 * there is a discount. The constructor builds the widgets once; configure can then be called
 * repeatedly, since it sets or clears each text and the picture. setChosen changes just the card's
 * border and shadow, so content and choice can be updated in either order.
 */
#include "cars/CarCategoryTableViewCell.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

CarCategoryTableViewCell::CarCategoryTableViewCell(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(rowHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 6, 12, 6);
    roundedView = new QWidget(this);
    ViewStyle* card = ViewStyle::of(roundedView);
    card->setBackgroundColor(AppColors::white());
    card->setCornerRadius(12);
    card->setBorderWidth(1);
    card->setBorderColor(QColor(0xE2, 0xE8, 0xF0));
    outer->addWidget(roundedView);

    auto* row = new QHBoxLayout(roundedView);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);
    carCategoryImageView = new ImageView(roundedView);
    carCategoryImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    carCategoryImageView->setFixedSize(64, 56);
    row->addWidget(carCategoryImageView);

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    carCategoryNameLabel = new QLabel(roundedView);
    carCategoryNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    carCategoryNameLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    minutesLabel = new QLabel(roundedView);
    minutesLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    // The equal stretches above and below keep the texts centred in the row, whether one or both
    // labels have text.
    names->addStretch(1);
    names->addWidget(carCategoryNameLabel);
    names->addWidget(minutesLabel);
    names->addStretch(1);
    row->addLayout(names, 1);

    auto* prices = new QVBoxLayout;
    prices->setSpacing(0);
    carCategoryCostLabel = new QLabel(roundedView);
    carCategoryCostLabel->setFont(AppFont::font(AppFont::Weight::bold, 17));
    carCategoryCostLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    carCategoryCostWithoutDiscountLabel = new QLabel(roundedView);
    QFont struck = AppFont::font(AppFont::Weight::regular, 18);
    struck.setStrikeOut(true);
    carCategoryCostWithoutDiscountLabel->setFont(struck);
    // Light grey stands in when the named colour is not found.
    const QColor discount
        = AppColors::asset(QStringLiteral("discount Color")).value_or(QColor(Qt::lightGray));
    carCategoryCostWithoutDiscountLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(discount.name()));
    carCategoryCostWithoutDiscountLabel->hide();
    prices->addStretch(1);
    // Trailing alignment follows the layout direction: right in a left-to-right interface, left in
    // a right-to-left one.
    prices->addWidget(carCategoryCostLabel, 0, Qt::AlignTrailing);
    prices->addWidget(carCategoryCostWithoutDiscountLabel, 0, Qt::AlignTrailing);
    prices->addStretch(1);
    row->addLayout(prices);
}

// Puts the amount into the localized fare text by replacing the placeholder, written %.2f or
// %0.2f. With a text of "%0.2f SAR" and 12.5 formatted as 12.50, the result is "12.50 SAR".
QString CarCategoryTableViewCell::fareText(double amount)
{
    // Only the one float placeholder of the table's text is filled, so the text itself
    // never acts as a format.
    static const QRegularExpression placeholder(QStringLiteral("%0?\\.2f"));
    QString text = L(QStringLiteral("%0.2f_SAR"));
    const QRegularExpressionMatch match = placeholder.match(text);
    const QString number = NumberText::decimal(amount, 2);
    // A text with no placeholder is returned unchanged, without the amount.
    if (!match.hasMatch())
        return text;
    return text.replace(match.capturedStart(), match.capturedLength(), number);
}

void CarCategoryTableViewCell::configure(const CarCategoryWithCostModel& category)
{
    minutesLabel->clear();
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    carCategoryNameLabel->setText((rtl ? category.nameLT : category.nameEN).value_or(QString()));
    // The built-in picture is set first, so a category without an image does not keep the one from
    // an earlier configure.
    carCategoryImageView->setImage(ImageAssets::image(QStringLiteral("car")));
    if (category.image && !category.image->isEmpty())
        carCategoryImageView->setImage(*category.image, QStringLiteral("car"));
    // A missing cost is shown as a fare of zero.
    carCategoryCostLabel->setText(fareText(category.realCost.value_or(0)));
    const bool discounted = category.hasDiscount.value_or(false);
    // Set on each call, so a row that had a discount before hides the old fare again.
    carCategoryCostWithoutDiscountLabel->setVisible(discounted);
    carCategoryCostWithoutDiscountLabel->setText(
        discounted ? fareText(category.realCostWithoutDiscount.value_or(0)) : QString());
}

// Both branches set the border colour, and the second also clears the shadow, so the row can be
// switched back and forth. The unchosen colour repeats the one in the constructor; change them
// together, or a deselected row will differ from a new one.
void CarCategoryTableViewCell::setChosen(bool on)
{
    chosen = on;
    ViewStyle* card = ViewStyle::of(roundedView);
    if (on) {
        card->addCardShadow();
        card->setBorderColor(AppColors::main());
    } else {
        card->setShadowColor(QColor(Qt::transparent));
        card->setShadowOpacity(0);
        card->setBorderColor(QColor(0xE2, 0xE8, 0xF0));
    }
}
