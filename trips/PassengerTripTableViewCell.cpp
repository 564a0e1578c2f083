/*
 * Shows one trip as a fixed-height card and fills it from three different row records. Each
 * configure overload passes the fields the records share to setCommon, which clears the labels
 * first, and then adds what is special to its record, such as seats or car description. Each also
 * settles the status ribbon itself, by setStatus or by hiding it, because clearing does not touch
 * it. The ribbon lies outside the layouts and is placed by resizeEvent. Absent optional values
 * become empty texts, except the cost, which becomes 0.
 */
#include "trips/PassengerTripTableViewCell.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "trips/TripStatusBadge.h"
#include "trips/core/TripDate.h"
#include "trips/core/TripStatuses.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/ElidedLabel.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/RightToLeft.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Side of the square ribbon in pixels. The car line keeps 84 - 24 = 60 free for it, which with the
// card's own 14 px margin makes 74.
const int ribbonSize = 84;

QLabel* label(QWidget* parent, AppFont::Weight weight, int size, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setFont(AppFont::font(weight, size));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}

// A 10 px square with a 5 px corner radius, which makes a full circle. It marks an end of the
// route.
QLabel* dot(QWidget* parent, const QColor& colour)
{
    auto* d = new QLabel(parent);
    d->setFixedSize(10, 10);
    d->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(colour.name()));
    return d;
}

// Chooses by layout direction alone and does not fall back: in a right-to-left layout a missing lt
// gives an empty text even when en is there.
QString pick(const std::optional<QString>& lt, const std::optional<QString>& en)
{
    return (isRightToLeftLayout() ? lt : en).value_or(QString());
}
} // namespace

PassengerTripTableViewCell::PassengerTripTableViewCell(QWidget* parent)
    : QWidget(parent)
{
    // The height does not grow with the content. Of the 180 px the outer margins take 16 and the
    // card's own 20, so 144 remain for the three blocks and their spacing.
    setFixedHeight(rowHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 8);
    contentView = new QWidget(this);
    // The style sheet selects by this name, so the white background and rounded corners stay on
    // the card and do not spread to its child widgets.
    contentView->setObjectName(QStringLiteral("tripRowContent"));
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    contentView->setStyleSheet(
        QStringLiteral("#tripRowContent { background: white; border-radius: 14px; }"));
    outer->addWidget(contentView);

    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(4);

    auto* car = new QHBoxLayout;
    car->setSpacing(10);
    // Keeps the texts clear of the ribbon in the corner.
    car->setContentsMargins(0, 0, ribbonSize - 24, 0);
    carImageView = new ImageView(contentView);
    carImageView->setFixedSize(56, 40);
    carImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    carNameLabel = label(contentView, AppFont::Weight::semiBold, 16, AppColors::navy());
    carDescLabel = label(contentView, AppFont::Weight::regular, 13, AppColors::secondaryText());
    names->addWidget(carNameLabel);
    names->addWidget(carDescLabel);
    tripIdLabel = label(contentView, AppFont::Weight::medium, 13, AppColors::secondaryText());
    car->addWidget(carImageView);
    car->addLayout(names, 1);
    car->addWidget(tripIdLabel);
    column->addLayout(car);

    auto* route = new QGridLayout;
    route->setHorizontalSpacing(8);
    route->setVerticalSpacing(2);
    // One line each, ended with "…" when long (the details show the whole address), as
    // tall as an Arabic line, so that a geocoded address fits the fixed row.
    for (QLabel** caption : { &pickupCaptionLabel, &dropOffCaptionLabel }) {
        auto* line = new ElidedLabel(contentView);
        line->setFont(AppFont::font(AppFont::Weight::regular, 14));
        line->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
        line->setMinimumHeight(AppFont::lineSpacing(line->font()));
        *caption = line;
    }
    route->addWidget(dot(contentView, AppColors::main()), 0, 0, Qt::AlignVCenter);
    route->addWidget(pickupCaptionLabel, 0, 1);
    route->addWidget(dot(contentView, AppColors::amber()), 1, 0, Qt::AlignVCenter);
    route->addWidget(dropOffCaptionLabel, 1, 1);
    // The dots keep their width and the addresses get the rest.
    route->setColumnStretch(1, 1);
    column->addLayout(route);
    // Pushes the date, seats and price line to the bottom of the card, whatever height the lines
    // above take.
    column->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    DateLabel = label(contentView, AppFont::Weight::regular, 13, AppColors::secondaryText());
    availableSeatsCount = label(contentView, AppFont::Weight::medium, 13, AppColors::main());
    tripPriceLabel = label(contentView, AppFont::Weight::bold, 16, AppColors::main());
    bottom->addWidget(DateLabel, 1);
    bottom->addWidget(availableSeatsCount);
    bottom->addWidget(tripPriceLabel);
    column->addLayout(bottom);

    // Not added to a layout, so that it can overlap the card's corner; resizeEvent gives it its
    // position.
    tripStatusImageView = new QLabel(contentView);
    tripStatusImageView->setFixedSize(ribbonSize, ribbonSize);
    // Stretches the picture to the 84 px square, whatever size it was rendered at.
    tripStatusImageView->setScaledContents(true);
    // Lets taps on the corner reach the card below, so the ribbon does not block part of the row.
    tripStatusImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    tripStatusImageView->hide();
    reset();
}

void PassengerTripTableViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The ribbon sits in the card's top corner at the far end of the reading side.
    const int x = isRightToLeftLayout() ? 0 : contentView->width() - ribbonSize;
    // In a left-to-right layout a card 360 px wide puts the ribbon at 360 - 84 = 276, flush with
    // the right edge.
    tripStatusImageView->move(x, 0);
    tripStatusImageView->raise();
}

// Clears texts only. The car image is replaced by setCommon, and the ribbon stays until the
// calling configure settles it.
void PassengerTripTableViewCell::reset()
{
    for (QLabel* l : { dropOffCaptionLabel, pickupCaptionLabel, DateLabel, tripPriceLabel,
             carNameLabel, carDescLabel, tripIdLabel, availableSeatsCount })
        l->clear();
}

QString PassengerTripTableViewCell::statusText(const std::optional<qint64>& statusId,
    const std::optional<QString>& nameEN, const std::optional<QString>& nameLT)
{
    // A known id wins over the names sent with the row; an absent or unknown id falls through to
    // them.
    if (statusId) {
        if (const std::optional<TripStatuses> known = TripStatuses::fromRawValue(*statusId))
            return known->title();
    }
    return pick(nameLT, nameEN);
}

QString PassengerTripTableViewCell::priceText(const std::optional<double>& cost)
{
    // The localized pattern is not run through printf: its "%0.2f" is swapped as plain text, so
    // the translation decides where the amount stands.
    return L(QStringLiteral("%0.2f_SAR"))
        .replace(QStringLiteral("%0.2f"), NumberText::decimal(cost.value_or(0.0), 2));
}

void PassengerTripTableViewCell::setCommon(const std::optional<QString>& carName,
    const std::optional<QString>& image, const std::optional<QString>& from,
    const std::optional<QString>& to, const std::optional<double>& cost,
    const std::optional<QString>& date)
{
    // Rows are refilled with other records, and not every overload sets every label. Without this,
    // a pre-booked trip could keep the seats of the carpool trip shown before it.
    reset();
    carNameLabel->setText(carName.value_or(QString()));
    const QString address = image.value_or(QString());
    // A missing and an empty address are treated alike: the bundled car picture is used and
    // nothing is asked for by address.
    if (address.isEmpty())
        carImageView->setImage(ImageAssets::pixmap(QStringLiteral("car"), QSize(56, 40)).toImage());
    else
        carImageView->setImage(address, QStringLiteral("car"));
    pickupCaptionLabel->setText(from.value_or(QString()));
    dropOffCaptionLabel->setText(to.value_or(QString()));
    tripPriceLabel->setText(priceText(cost));
    DateLabel->setText(date ? TripDate::display(*date) : QString());
}

// This record fills neither seats nor car description, so both stay empty after the reset in
// setCommon.
void PassengerTripTableViewCell::configure(const PrebookingTripItemModel& row)
{
    setCommon(pick(row.carCategoryNameLT, row.carCategoryNameEN), row.carCategoryImage,
        row.fromCaption, row.toCaption, row.realCost, row.startDateTime);
    setStatus(statusText(row.tripStatusId, row.tripStatusNameEN, row.tripStatusNameLT),
        row.tripStatusColor);
}

void PassengerTripTableViewCell::configure(const CarpoolingTripItem& row, const TripTypesApis& kind)
{
    setCommon(pick(row.carModelNameLT, row.carModelNameEN), row.carImage, row.fromCaption,
        row.toCaption, row.realCost, row.startDate);
    BidiText::setLine(
        carDescLabel, CarpoolingTripItem::carDescriptionPattern(), row.carDescriptionParts(), 2);
    availableSeatsCount->setText(row.seatsText(kind));
    // This overload sets no status, so a ribbon left from an earlier record must be hidden here.
    tripStatusImageView->hide();
}

void PassengerTripTableViewCell::configure(const TripItemModel& row)
{
    setCommon(pick(row.carModelNameLT, row.carModelNameEN), row.carCategoryImage, row.fromCaption,
        row.toCaption, row.realCost, row.startDate);
    // An absent type does not equal 1 and so counts as a full car. With type 1 and 3 booked seats
    // the plural text for 3 is shown; an absent seat count is taken as 0.
    if (row.tripTypeId == 1) {
        availableSeatsCount->setText(
            Lplural(QStringLiteral("%d_seats"), row.passengerBookedSeats.value_or(0)));
    } else {
        availableSeatsCount->setText(L(QStringLiteral("full_car")));
    }
    setStatus(statusText(row.tripStatusId, row.tripStatusNameEN, row.tripStatusNameLT),
        row.tripStatusColor);
}

void PassengerTripTableViewCell::setStatus(
    const std::optional<QString>& text, const std::optional<QString>& colorHex)
{
    const QString shown = text.value_or(QString());
    // Trimming serves this test only; a text that passes is drawn with its spaces as they came.
    if (shown.trimmed().isEmpty()) {
        tripStatusImageView->hide();
        return;
    }
    tripStatusImageView->show();
    // The ribbon is a picture; a screen reader reads its text.
    tripStatusImageView->setAccessibleName(shown);
    if (const std::optional<QPixmap> ribbon
        = TripStatusBadge::render(shown, colorHex.value_or(QString())))
        tripStatusImageView->setPixmap(*ribbon);
}
