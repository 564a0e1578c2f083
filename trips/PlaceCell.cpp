/*
 * Lays out one tourism place as a row and fills it from a TourismRouteModel. The row's selection
 * is held here but decided by the owner, who calls setSelected(); configure() does not touch it,
 * so a cell filled again for another place keeps its old selection until told otherwise. A press
 * on the map button goes to the delegate with the cell itself as the argument.
 */
#include "trips/PlaceCell.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

PlaceCell::PlaceCell(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    // The app's own check box, as on the car rows; it only shows the row's selection.
    radioCheckBox = new KVXCheckBox(this);
    radioCheckBox->setFixedSize(26, 26);
    // Several stops can be chosen: a square box, not the radio's circle.
    radioCheckBox->setBoxType(KVXCheckBox::BoxType::square);
    radioCheckBox->setTintColor(AppColors::main());
    // Clicks fall through to the row beneath and the box takes no keyboard focus, so the user
    // cannot switch it apart from the row's selection.
    radioCheckBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    radioCheckBox->setFocusPolicy(Qt::NoFocus);
    row->addWidget(radioCheckBox);
    placeImageView = new QLabel(this);
    placeImageView->setFixedSize(64, 64);
    placeImageView->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(AppColors::lightGray().name()));
    row->addWidget(placeImageView);
    auto* texts = new QVBoxLayout;
    placeNameLabel = new QLabel(this);
    placeNameLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    // A long name takes a second line rather than losing its end.
    placeNameLabel->setWordWrap(true);
    placeDescLabel = new QLabel(this);
    placeDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    placeDescLabel->setWordWrap(true);
    // Room for three lines and 2 pixels more: a line spacing of 16 gives 50. It is measured from
    // the label's font, so the font has to be set before this.
    placeDescLabel->setMaximumHeight(placeDescLabel->fontMetrics().lineSpacing() * 3 + 2);
    placeDescLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    placePriceLabel = new QLabel(this);
    placePriceLabel->setFont(AppFont::font(AppFont::Weight::medium, 14));
    placePriceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    texts->addWidget(placeNameLabel);
    texts->addWidget(placeDescLabel);
    texts->addWidget(placePriceLabel);
    row->addLayout(texts, 1);
    mapButton = new QPushButton(this);
    mapButton->setIcon(ImageAssets::icon(QStringLiteral("driver_pin")));
    mapButton->setIconSize({ 24, 24 });
    mapButton->setFlat(true);
    // The button shows only an icon, so this name is what a screen reader has to announce.
    mapButton->setAccessibleName(L(QStringLiteral("show_on_map")));
    row->addWidget(mapButton);
    connect(mapButton, &QPushButton::clicked, this, &PlaceCell::didTapOnMap);
}

void PlaceCell::setSelected(bool on)
{
    selected = on;
    radioCheckBox->setOn(on, false, false);
}

QString PlaceCell::priceText(double price)
{
    // Cuts the price down instead of rounding it: 12.349 becomes 1234.9, then 1234, then 12.34,
    // where rounding would show 12.35.
    const double floored = std::floor(price * 100.0) / 100.0;
    return NumberText::decimal(floored, 2) + u' ' + L(QStringLiteral("SAR"));
}

void PlaceCell::configure(const TourismRouteModel& place)
{
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // The application's layout direction picks the language of both texts. If the chosen one is
    // missing the label is blank, even when the other exists.
    placeNameLabel->setText((rtl ? place.nameLT : place.nameEN).value_or(QString()));
    placeDescLabel->setText((rtl ? place.descriptionLT : place.descriptionEN).value_or(QString()));
    // A place without a price is shown with a price of zero, not with a blank label.
    placePriceLabel->setText(priceText(place.price.value_or(0.0)));
    radioCheckBox->setVisible(!place.isCheckBoxHidden);
}

void PlaceCell::didTapOnMap()
{
    // The delegate is a plain pointer that the cell does not own, so it must outlive the cell or
    // be reset; while it is null, presses do nothing.
    if (delegate)
        delegate->didTapOnMap(this);
}
