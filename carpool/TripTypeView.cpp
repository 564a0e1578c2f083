/*
 * Builds a card for one trip option and fills it on request. The constructor lays out empty labels
 * and a picture holder inside a white rounded panel, and configure() later writes them from
 * tripType. Setting tripType changes nothing on screen by itself, so configure() has to be called
 * after it. A carpool option words its hint by the number of trips found, while another kind gets
 * a fixed hint.
 */
#include "carpool/TripTypeView.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TripTypeView::TripTypeView(QWidget* parent)
    : QWidget(parent)
{
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("tripTypeContent"));
    // The selector matches the object name set above, so the white background and the radius stay
    // on the card and do not spread to the labels inside it. Renaming one without the other loses
    // the style.
    contentView->setStyleSheet(
        QStringLiteral("#tripTypeContent { background: white; border-radius: 10px; }"));
    // The chosen option is marked by its card's shadow: the shadow takes the card's round
    // corners and has room around the card to show.
    ViewStyle::of(contentView)->setCornerRadius(10);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(contentView);

    auto label = [this](AppFont::Weight weight, qreal size) {
        auto* l = new QLabel(contentView);
        l->setFont(AppFont::font(weight, size));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
        return l;
    };
    titleLabel = label(AppFont::Weight::bold, 25);
    priceLabel = label(AppFont::Weight::bold, 25);
    // Replaces the navy that the helper gave this label, so it must come after the call.
    priceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    seatsLabel = label(AppFont::Weight::bold, 20);
    carpoolingHintLabel = label(AppFont::Weight::medium, 20);
    carTypeImageView = new QLabel(contentView);
    carTypeImageView->setFixedSize(64, 64);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(titleLabel);
    texts->addWidget(priceLabel);
    auto* count = new QHBoxLayout;
    count->setSpacing(6);
    count->addWidget(seatsLabel);
    count->addWidget(carpoolingHintLabel, 1);
    texts->addLayout(count);
    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(16, 12, 16, 12);
    row->addLayout(texts, 1);
    row->addWidget(carTypeImageView, 0, Qt::AlignVCenter);
}

void TripTypeView::configure()
{
    if (!tripType) {
        for (QLabel* l :
            { titleLabel.data(), priceLabel.data(), seatsLabel.data(), carpoolingHintLabel.data() })
            l->clear();
        carTypeImageView->clear();
        // Cleared together with the picture, so that imageName() does not report a picture that is
        // gone.
        image.clear();
        return;
    }
    const bool carpool = tripType->kind() == PrebookingTripTypeEnum::Case::carpooling;
    titleLabel->setText(tripType->title());
    priceLabel->setText(NumberText::localized(tripType->priceText()));
    // The count stands in its own label; the words after it take its form.
    const std::optional<CarPoolingSearchResponse>& found = tripType->carpoolPayload();
    // An absent payload and an absent count both read as 0 trips.
    const qint64 trips = found ? found->tripsCount.value_or(0) : 0;
    // When the plural form for this number already says the count in words, the number label stays
    // blank, or the count would be shown twice.
    seatsLabel->setText(carpool && NumberText::countIsInItsWords(trips)
            ? QString()
            : NumberText::localized(tripType->countText()));
    carpoolingHintLabel->setText(carpool ? Lplural(QStringLiteral("available_trips"), trips)
                                         : L(QStringLiteral("number_of_seats")));
    image = carpool ? QStringLiteral("carpooling_option") : QStringLiteral("prebooking_option");
    carTypeImageView->setPixmap(ImageAssets::pixmap(image, QSize(64, 64)));
}
