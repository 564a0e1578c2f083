/*
 * Builds the card with the car's picture, name and plate line, and holds the image loader that
 * other cards share. The constructor shows the "car" asset, and the owner fills in the texts and
 * calls showCategoryImage.
 */
#include "trips/TripCarView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageCache.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QUrl>

TripCarView::TripCarView(QWidget* parent)
    : TripSectionCard(QStringLiteral("trip_car_info_title"), parent)
{
    auto* row = new QHBoxLayout;
    carImageView = new QLabel(contentView);
    carImageView->setFixedSize(56, 40);
    carImageView->setPixmap(ImageAssets::pixmap(QStringLiteral("car"), { 40, 40 }));
    auto* texts = new QVBoxLayout;
    carNameLabel = new QLabel(contentView);
    carNameLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    carTypeAndPlateNumberLabel = new QLabel(contentView);
    carTypeAndPlateNumberLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    carTypeAndPlateNumberLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    texts->addWidget(carNameLabel);
    texts->addWidget(carTypeAndPlateNumberLabel);
    row->addWidget(carImageView);
    row->addLayout(texts, 1);
    body->addLayout(row);
}

void TripCarView::showCategoryImage(QLabel* imageView, const QString& address)
{
    // A label with no size yet would scale the picture to nothing, so the card's own 56 by 40
    // steps in.
    const QSize size = imageView->size().isEmpty() ? QSize(56, 40) : imageView->size();
    imageView->setPixmap(ImageAssets::pixmap(QStringLiteral("car"), { 40, 40 }));
    const QUrl url(address);
    // An address such as "cars/a.png" parses but has no scheme to load by, so the asset set above
    // stays.
    if (!url.isValid() || url.scheme().isEmpty())
        return;
    // The label may be deleted before the image arrives. A 200 by 100 picture becomes 56 by 28,
    // keeping its shape.
    QPointer<QLabel> view(imageView);
    ImageCache::shared().load(url, imageView, [view, size](const std::optional<QImage>& image) {
        if (view && image && !image->isNull())
            view->setPixmap(QPixmap::fromImage(
                image->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
}
