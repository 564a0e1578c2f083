/*
 * Lays out one trip offer as a row and fills it from the offer's data. The constructor creates the
 * labels empty, configure writes them all, and the two buttons reach the delegate through accept
 * and reject. The cell does not know its position or keep the offer; it passes itself to the
 * delegate, which has to work out which offer is meant.
 */
#include "prebook/OfferTripCell.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Plain text format makes a name or address containing markup such as "<b>" appear as typed
// instead of being rendered. The colour goes in as "#rrggbb", so any transparency it has is lost.
QLabel* label(QWidget* parent, AppFont::Weight weight, int size, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppFont::font(weight, size));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}
} // namespace

OfferTripCell::OfferTripCell(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* person = new QHBoxLayout;
    person->setSpacing(10);
    passengerPhoto = new ImageView(this);
    passengerPhoto->setFixedSize(48, 48);
    passengerPhoto->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    person->addWidget(passengerPhoto);
    auto* who = new QVBoxLayout;
    who->setSpacing(2);
    passengerNameLabel = label(this, AppFont::Weight::bold, 15, AppColors::navy());
    who->addWidget(passengerNameLabel);
    auto* stats = new QHBoxLayout;
    stats->setSpacing(10);
    totalRateLabel = label(this, AppFont::Weight::regular, 13, AppColors::header());
    tripsCountLabel = label(this, AppFont::Weight::regular, 13, AppColors::secondaryText());
    stats->addWidget(totalRateLabel);
    stats->addWidget(tripsCountLabel);
    stats->addStretch(1);
    who->addLayout(stats);
    // Stretch 1 gives the spare width to the name and statistics, which keeps the photo at the
    // leading edge and the price at the trailing one.
    person->addLayout(who, 1);
    auto* money = new QVBoxLayout;
    money->setSpacing(2);
    tripPriceLabel = label(this, AppFont::Weight::bold, 16, AppColors::main());
    paymentTypeLabel = label(this, AppFont::Weight::regular, 13, AppColors::secondaryText());
    // Trailing rather than right, so the price and payment type move to the left side in a
    // right-to-left layout.
    money->addWidget(tripPriceLabel, 0, Qt::AlignTrailing);
    money->addWidget(paymentTypeLabel, 0, Qt::AlignTrailing);
    person->addLayout(money);
    column->addLayout(person);

    fromLabel = label(this, AppFont::Weight::regular, 14, AppColors::navy());
    toLabel = label(this, AppFont::Weight::regular, 14, AppColors::navy());
    // The list needs plain pointers, hence data(); both addresses wrap, so a long one makes the
    // row taller instead of wider.
    for (QLabel* place : { fromLabel.data(), toLabel.data() }) {
        place->setWordWrap(true);
        column->addWidget(place);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const QString style = QStringLiteral(
        "QPushButton { border-radius: 8px; padding: 8px; color: white; background: %1; }");
    acceptButton = new QPushButton(L(QStringLiteral("Accept")), this);
    acceptButton->setFont(AppFont::font(AppFont::Weight::semiBold, 14));
    acceptButton->setStyleSheet(style.arg(AppColors::green().name()));
    rejectButton = new QPushButton(L(QStringLiteral("reject_trip_button")), this);
    rejectButton->setFont(AppFont::font(AppFont::Weight::semiBold, 14));
    rejectButton->setStyleSheet(style.arg(AppColors::negative().name()));
    // Equal stretch shares the spare width evenly between the two buttons.
    buttons->addWidget(acceptButton, 1);
    buttons->addWidget(rejectButton, 1);
    column->addLayout(buttons);
    connect(acceptButton, &QPushButton::clicked, this, &OfferTripCell::accept);
    connect(rejectButton, &QPushButton::clicked, this, &OfferTripCell::reject);
}

// Writes every element on each call, with a fallback for each missing value, so nothing of a
// previously shown offer remains.
void OfferTripCell::configure(const OfferTripCodableModel& offer)
{
    passengerNameLabel->setText(offer.passengerName.value_or(QString()));
    const QString photo = offer.passengerImagePath.value_or(QString());
    // Without a path the bundled default picture is set directly at the photo's size, 48 by 48.
    // With a path, the default picture's name is passed along with it.
    if (photo.isEmpty())
        passengerPhoto->setImage(
            ImageAssets::image(QStringLiteral("img_default_user"), passengerPhoto->size()));
    else
        passengerPhoto->setImage(photo, QStringLiteral("img_default_user"));
    // True is cash and false is wallet; an offer that does not say counts as cash.
    paymentTypeLabel->setText(
        L(offer.paymentType.value_or(true) ? QStringLiteral("payment_cash")
                                           : QStringLiteral("payment_wallet")));
    const double rate = offer.passengerTotalRate.value_or(0);
    // A missing rate becomes 0 and shows the "no_rate" text, while 4.5 is written in the locale's
    // number format.
    totalRateLabel->setText(
        rate > 0 ? NumberText::localizedDecimalString(rate) : L(QStringLiteral("no_rate")));
    tripsCountLabel->setText(
        Lplural(QStringLiteral("%d_trips"), offer.passengerTotalTripsCount.value_or(0)));
    tripPriceLabel->setText(formatPrice(offer.tripTotalCost.value_or(0)));
    fromLabel->setText(offer.fromCaption.value_or(QString()));
    toLabel->setText(offer.toCaption.value_or(QString()));
}

// The delegate is a plain pointer the cell does not own: it must outlive the cell or be set to
// null before it goes. While it is null a tap does nothing.
void OfferTripCell::accept()
{
    if (delegate)
        delegate->offerCellDidTapAccept(this);
}

void OfferTripCell::reject()
{
    if (delegate)
        delegate->offerCellDidTapReject(this);
}
