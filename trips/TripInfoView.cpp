/*
 * Lays out the trip card once, in the constructor, as a column: number, car and price, two route
 * lines, date. The labels start empty and their texts come from outside. The status badge belongs
 * to no layout: it floats over the card, hidden until setStatus gets a text that is not blank, and
 * resizeEvent puts it in its corner on every resize.
 */
#include "trips/TripInfoView.h"

#include "platform/uikit/ImageAssets.h"
#include "trips/TripStatusBadge.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/LabelFit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QLabel* label(QWidget* parent, AppFont::Weight weight, int size, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setFont(AppFont::font(weight, size));
    // The style sheet carries the colour only, so the font set above stays. name() gives the
    // #rrggbb form, which drops any alpha.
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}
} // namespace

TripInfoView::TripInfoView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 6, 16, 6);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("tripInfoContent"));
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this one object, so the white rounded background does not spread to the
    // labels inside it.
    contentView->setStyleSheet(
        QStringLiteral("#tripInfoContent { background: white; border-radius: 12px; }"));
    outer->addWidget(contentView);

    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    tripIdLabel = label(contentView, AppFont::Weight::bold, 18, AppColors::navy());
    column->addWidget(tripIdLabel);

    // Qt mirrors the order of the row for right-to-left but not its margins, so the 64 pixels are
    // put on the price's side by hand.
    auto* car = new QHBoxLayout;
    // Keeps the price clear of the status ribbon in the corner.
    if (layoutDirection() == Qt::RightToLeft)
        car->setContentsMargins(64, 0, 0, 0);
    else
        car->setContentsMargins(0, 0, 64, 0);
    carImageView = new QLabel(contentView);
    carImageView->setFixedSize(56, 40);
    carImageView->setPixmap(ImageAssets::pixmap(QStringLiteral("car"), { 40, 40 }));
    carNameLabel = label(contentView, AppFont::Weight::semiBold, 16, AppColors::navy());
    // A long car name steps down in size, then takes a second line, rather than running
    // under the price.
    LabelFit::shrinkToOneLine(carNameLabel, 12);
    tripPriceLabel = label(contentView, AppFont::Weight::bold, 16, AppColors::main());
    car->addWidget(carImageView);
    car->addWidget(carNameLabel, 1);
    car->addWidget(tripPriceLabel);
    column->addLayout(car);

    auto* route = new QGridLayout;
    route->setHorizontalSpacing(10);
    pickupCaptionLabel = label(contentView, AppFont::Weight::regular, 15, AppColors::navy());
    dropOffCaptionLabel = label(contentView, AppFont::Weight::regular, 15, AppColors::navy());
    startTimeLabel = label(contentView, AppFont::Weight::medium, 14, AppColors::secondaryText());
    endTimeLabel = label(contentView, AppFont::Weight::medium, 14, AppColors::secondaryText());
    for (QLabel* caption : { pickupCaptionLabel, dropOffCaptionLabel }) {
        caption->setWordWrap(true);
        // Room for two wrapped lines and 2 spare pixels: a line spacing of 20 gives 42. Longer
        // captions are cut off there.
        caption->setMaximumHeight(AppFont::lineSpacing(caption->font()) * 2 + 2);
    }
    route->addWidget(startTimeLabel, 0, 0);
    route->addWidget(pickupCaptionLabel, 0, 1);
    route->addWidget(endTimeLabel, 1, 0);
    route->addWidget(dropOffCaptionLabel, 1, 1);
    // The captions take the spare width; the times keep the width of their text.
    route->setColumnStretch(1, 1);
    column->addLayout(route);
    DateLabel = label(contentView, AppFont::Weight::regular, 14, AppColors::secondaryText());
    column->addWidget(DateLabel);

    // A child of contentView, so its position is counted from the card's corner, not from this
    // view's. Mouse events pass through it to what lies beneath.
    tripStatusImageView = new QLabel(contentView);
    tripStatusImageView->setFixedSize(96, 96);
    tripStatusImageView->setScaledContents(true);
    tripStatusImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    tripStatusImageView->hide();
}

void TripInfoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The badge sits in the card's top corner on the reading side's far end.
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : contentView->width() - 96;
    // Left to right, a view 390 wide has a card of 358 after the two 16 margins, so x is 262 and
    // the badge ends flush with the card's edge.
    tripStatusImageView->move(x, 0);
    tripStatusImageView->raise();
}

void TripInfoView::setStatus(const QString& text, const QString& hexColour)
{
    if (text.trimmed().isEmpty()) {
        tripStatusImageView->hide();
        return;
    }
    tripStatusImageView->show();
    // The badge is a picture; a screen reader reads its text.
    tripStatusImageView->setAccessibleName(text);
    if (const std::optional<QPixmap> badge = TripStatusBadge::render(text, hexColour))
        tripStatusImageView->setPixmap(*badge);
}
