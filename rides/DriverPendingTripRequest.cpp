/*
 * Shows one passenger's pending offer as a card with photo, name, rating, price and both places,
 * and lets the captain accept it. The constructor builds the empty card, and fill stores an offer
 * and writes all its values, so the same cell can be filled repeatedly. A tap on the accept button
 * hands the stored offer to the delegate, which the owner must have set.
 */
#include "rides/DriverPendingTripRequest.h"

#include "platform/uikit/ImageAssets.h"
#include "prebook/core/DriverPendingTripRequestDelegate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/LabelFit.h"
#include "ui/Localization.h"
#include "ui/MainRateView.h"
#include "ui/PriceFormat.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString placeholder = QStringLiteral("img_default_user");

QLabel* label(QWidget* parent, AppFont::Weight weight, qreal size)
{
    auto* l = new QLabel(parent);
    l->setFont(AppFont::font(weight, size));
    l->setWordWrap(true);
    return l;
}
} // namespace

DriverPendingTripRequest::DriverPendingTripRequest(QWidget* parent)
    : BaseTableViewCell(parent)
{
    auto* outer = new QVBoxLayout(this);
    // The cell's own margins leave room around the card, so neighbouring cards stay apart and the
    // shadow has space.
    outer->setContentsMargins(16, 8, 16, 8);
    roundedView = new QWidget(this);
    roundedView->setObjectName(QStringLiteral("roundedView"));
    ViewStyle::of(roundedView)->setBackgroundColor(QColor(Qt::white));
    ViewStyle::of(roundedView)->setCornerRadius(16);
    ViewStyle::of(roundedView)->addCardShadow();
    outer->addWidget(roundedView);

    auto* column = new QVBoxLayout(roundedView);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    passengerImageView = new ImageView(roundedView);
    passengerImageView->setFixedSize(48, 48);
    passengerImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Half of the 48 pixel side, which makes the photo a circle once it is clipped.
    ViewStyle::of(passengerImageView)->setCornerRadius(24);
    ViewStyle::of(passengerImageView)->setClipsToBounds(true);
    passengerImageView->setImage(ImageAssets::image(placeholder));
    auto* who = new QVBoxLayout;
    who->setSpacing(4);
    passengerNameLabel = label(roundedView, AppFont::Weight::medium, 16);
    LabelFit::shrinkToOneLine(passengerNameLabel, 13);
    auto* stars = new QWidget(roundedView);
    stars->setFixedHeight(16);
    ratingView = new MainRateView(stars);
    ratingView->awakeFromNib();
    ratingView->setStarsize(14);
    // Rounds the star area's width up after truncation: 70.4 gives at least 71, so the last star
    // fits.
    stars->setMinimumWidth(int(ratingView->starsArea().width()) + 1);
    who->addWidget(passengerNameLabel);
    who->addWidget(stars, 0, Qt::AlignLeading);
    tripPriceLabel = label(roundedView, AppFont::Weight::bold, 16);
    // Turns off the wrapping that the label helper switches on, so a price is not broken over two
    // lines.
    tripPriceLabel->setWordWrap(false);
    tripPriceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    head->addWidget(passengerImageView);
    // The name and stars take the spare width, which pushes the price to the far edge of the row.
    head->addLayout(who, 1);
    head->addWidget(tripPriceLabel);
    column->addLayout(head);

    sourcePlaceLabel = label(roundedView, AppFont::Weight::regular, 14);
    destinationPlaceLabel = label(roundedView, AppFont::Weight::regular, 14);
    column->addWidget(sourcePlaceLabel);
    column->addWidget(destinationPlaceLabel);

    acceptButton = new QPushButton(roundedView);
    acceptButton->setFixedHeight(40);
    acceptButton->setFont(AppFont::font(AppFont::Weight::medium, 14));
    acceptButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 20px; }")
                                    .arg(AppColors::main().name()));
    column->addWidget(acceptButton);
    connect(acceptButton, &QPushButton::clicked, this, &DriverPendingTripRequest::acceptTrip);
    // Has to come last, because it sets the text of the accept button and watches it for resizes.
    awakeFromNib();
}

void DriverPendingTripRequest::awakeFromNib()
{
    BaseTableViewCell::awakeFromNib();
    acceptButton->setText(L(QStringLiteral("Accept")));
    acceptButton->installEventFilter(this);
}

bool DriverPendingTripRequest::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the ends round at whatever height the button gets: the fixed 40 gives a radius of 20.
    if (watched == acceptButton && event->type() == QEvent::Resize)
        ViewStyle::of(acceptButton)->setCornerRadius(acceptButton->height() / 2.0);
    return BaseTableViewCell::eventFilter(watched, event);
}

void DriverPendingTripRequest::fill(const std::optional<OfferTripModel>& offer)
{
    // Kept for acceptTrip, so that the offer accepted is the one on display. Passing none empties
    // the card and leaves the button without effect.
    offerRequest = offer;
    passengerNameLabel->setText(offer ? offer->passengerName.value_or(QString()) : QString());
    ratingView->setRating(offer ? offer->passengerRate : 0);
    // The other branch puts the placeholder back, otherwise a reused cell would keep the previous
    // passenger's photo.
    if (offer && offer->passengerImage)
        passengerImageView->setImage(QUrl(*offer->passengerImage), placeholder);
    else
        passengerImageView->setImage(ImageAssets::image(placeholder));
    // A missing offer and a missing cost are both shown as a price of zero, not as a blank.
    tripPriceLabel->setText(formatPrice(offer ? offer->expectedCost.value_or(0) : 0));
    sourcePlaceLabel->setText(offer ? offer->fromCaption.value_or(QString()) : QString());
    destinationPlaceLabel->setText(offer ? offer->toCaption.value_or(QString()) : QString());
}

void DriverPendingTripRequest::acceptTrip()
{
    // The delegate is looked up by interface at run time, and the result is null if it is unset,
    // destroyed or does not implement it.
    auto* host = dynamic_cast<DriverPendingTripRequestDelegate*>(delegate.data());
    if (!offerRequest || !host)
        return;
    // The delegate may refill or delete this cell while it handles the call. Passing a local copy
    // keeps the offer intact until the call returns, which a reference to the member would not.
    const OfferTripModel copy = *offerRequest;
    host->driverPendingTripRequestDidAccept(copy);
}
