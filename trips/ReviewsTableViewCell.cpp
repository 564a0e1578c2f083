/*
 * Builds one review card in code, with a round photo at the side and the name, stars and comment
 * stacked beside it. The constructor creates the widgets once, and configure may then be called
 * repeatedly, since the reviews list reuses its cells when it reloads. Each call sets every field,
 * so nothing of the previous review remains.
 */
#include "trips/ReviewsTableViewCell.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/MainRateView.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ReviewsTableViewCell::ReviewsTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 6, 16, 6);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("reviewCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector limits the white rounded background to the card, so its labels do not
    // inherit it.
    card->setStyleSheet(QStringLiteral("#reviewCard { background: white; border-radius: 12px; }"));
    outer->addWidget(card);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    userImage = new ImageView(card);
    userImage->setFixedSize(44, 44);
    userImage->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Half of the 44-pixel side, which makes the photo a circle; clipping cuts the filled image to
    // that shape.
    ViewStyle::of(userImage)->setCornerRadius(22);
    ViewStyle::of(userImage)->setClipsToBounds(true);
    row->addWidget(userImage, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    userNameLabel = new QLabel(card);
    userNameLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    userNameLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    // The rate view sits in a plain holder whose fixed height of 16 reserves the line for the
    // 14-pixel stars in the column.
    auto* stars = new QWidget(card);
    stars->setFixedHeight(16);
    rateView = new MainRateView(stars);
    // Construction happens in code, so this setup step is called by hand, before the star size is
    // set.
    rateView->awakeFromNib();
    rateView->setStarsize(14);
    commentLabel = new QLabel(card);
    commentLabel->setWordWrap(true);
    commentLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    commentLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    column->addWidget(userNameLabel);
    column->addWidget(stars);
    column->addWidget(commentLabel);
    // Without a comment the name and stars stay at the top, beside the photo.
    column->addStretch(1);
    row->addLayout(column, 1);
    // Runs last, when all the child widgets exist.
    awakeFromNib();
}

void ReviewsTableViewCell::configure(const RateModelCodable& review)
{
    // A review without a value shows a rating of 0.
    rateView->setRating(review.value.value_or(0));
    commentLabel->setText(review.comment.value_or(QString()));
    // Hiding an empty comment takes it out of the layout, so it adds no line or spacing to the row
    // height that the list measures.
    commentLabel->setVisible(!commentLabel->text().isEmpty());
    userNameLabel->setText(review.name.value_or(QString()));
    // The second argument names the default user picture for a review without a photo.
    userImage->setImage(
        review.profilePhoto.value_or(QString()), QStringLiteral("img_default_user"));
}
