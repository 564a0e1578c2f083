/*
 * Builds a tour guide's profile card and offers two helpers for the parts that need a rule, the
 * rating text and the language icons. The constructor lays out the title, a head row with photo,
 * names and price, the about text and an icon row, and leaves the labels blank. The owner then
 * writes straight into the public labels and calls setTotalRate and setImages. Until setImages
 * runs, the three icons stay hidden.
 */
#include "trips/TourGuideView.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/ReadMoreLabel.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// The label is parented at once, so the parent deletes it even if it never enters a layout.
QLabel* label(QWidget* parent, AppFont::Weight weight, int size, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setFont(AppFont::font(weight, size));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}

// Created hidden: a hidden widget takes no room in a box layout, so a guide without languages
// leaves no 24 pixel gaps in the row.
ImageView* icon(QWidget* parent)
{
    auto* view = new ImageView(parent);
    view->setFixedSize(24, 24);
    view->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    view->setVisible(false);
    return view;
}
} // namespace

TourGuideView::TourGuideView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 6, 16, 6);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("tourGuideContent"));
    // With the attribute set the sheet's white rounded background is painted, and the
    // #tourGuideContent selector keeps that style off the labels inside.
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    contentView->setStyleSheet(
        QStringLiteral("#tourGuideContent { background: white; border-radius: 12px; }"));
    outer->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);
    titleLabel = label(contentView, AppFont::Weight::bold, 18, AppColors::navy());
    column->addWidget(titleLabel);

    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    guideImageView = new ImageView(contentView);
    // As laid out: the round placeholder until a photo is set.
    guideImageView->setImage(ImageAssets::image(QStringLiteral("Ellipse 2")));
    guideImageView->setFixedSize(56, 56);
    guideImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Half of the fixed 56 pixel side, so the square photo is cut to a circle. Change the two
    // sizes together.
    ViewStyle::of(guideImageView)->setCornerRadius(28);
    ViewStyle::of(guideImageView)->setClipsToBounds(true);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    guideNameLabel = label(contentView, AppFont::Weight::semiBold, 16, AppColors::navy());
    guideTotalRateLabel = label(contentView, AppFont::Weight::medium, 14, AppColors::header());
    guideExperienceLabel
        = label(contentView, AppFont::Weight::regular, 14, AppColors::secondaryText());
    names->addWidget(guideNameLabel);
    names->addWidget(guideTotalRateLabel);
    names->addWidget(guideExperienceLabel);
    priceLabel = label(contentView, AppFont::Weight::bold, 16, AppColors::main());
    head->addWidget(guideImageView, 0, Qt::AlignTop);
    // The names take the spare width, while photo and price keep their own and stay at the top
    // when the names column grows taller.
    head->addLayout(names, 1);
    head->addWidget(priceLabel, 0, Qt::AlignTop);
    column->addLayout(head);

    guideAboutLabel = new ReadMoreLabel(contentView);
    guideAboutLabel->setWordWrap(true);
    guideAboutLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    // A bio may begin with blank lines: three lines would hide its text and its tail.
    guideAboutLabel->setShowsWholeCollapsedText(true);
    column->addWidget(guideAboutLabel);
    auto* icons = new QHBoxLayout;
    icons->setSpacing(8);
    firstImageView = icon(contentView);
    secondImageView = icon(contentView);
    thirdImageView = icon(contentView);
    icons->addWidget(firstImageView);
    icons->addWidget(secondImageView);
    icons->addWidget(thirdImageView);
    // The stretch takes the free width, so the icons that are shown sit together at the leading
    // edge.
    icons->addStretch(1);
    column->addLayout(icons);

    // The list type is spelled out because guideAboutLabel is a ReadMoreLabel, and a plain braced
    // list of mixed pointer types would not deduce.
    for (QLabel* l : std::initializer_list<QLabel*> { guideNameLabel, guideTotalRateLabel,
             guideExperienceLabel, priceLabel, guideAboutLabel })
        l->clear();
    titleLabel->setText(L(QStringLiteral("tour_guide_info_title")));
}

// A rate of 4.5 shows as "4.5"; 0, a negative number and NaN all fail the test and show the
// "no_rate" text.
void TourGuideView::setTotalRate(double rate)
{
    guideTotalRateLabel->setText(
        rate > 0 ? NumberText::decimal(rate, 1) : L(QStringLiteral("no_rate")));
}

void TourGuideView::setImages(const QStringList& urls)
{
    // The order of this array is the order on screen: the address at index 0 goes to the leading
    // icon.
    ImageView* const views[] = { firstImageView, secondImageView, thirdImageView };
    // Both bounds are needed: five addresses stop at the third view, two stop at the end of the
    // list. An empty address is not skipped and still shows its icon.
    for (int i = 0; i < 3 && i < urls.size(); ++i) {
        views[i]->setImage(QUrl(urls.at(i)), QStringLiteral("Ellipse 2"));
        views[i]->setVisible(true);
    }
}
