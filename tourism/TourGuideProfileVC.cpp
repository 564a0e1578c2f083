/*
 * Shows the current user's own guide profile, with the facts above a strip of sections and a pager
 * of two pages, areas and languages. Photo and rating come from the stored user; cost, bio and
 * experience come from the presenter's tourGuide. Strip and pager are kept in step by index:
 * didSelectSection turns the page when a section is picked, and pageDidChange moves the strip's
 * selection when the page changes. Both callbacks record the index in currentIndex.
 */
#include "tourism/TourGuideProfileVC.h"

#include "app/Helper.h"
#include "app/core/NumberText.h"
#include "auth/core/AppUser.h"
#include "home/SectionsVC.h"
#include "tourism/TourGuideItemsVC.h"
#include "tourism/core/TourGuideProfilePresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomImageView.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/MainRateView.h"
#include "ui/PagerVC.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TourGuideProfileVC::TourGuideProfileVC(const QColor& statusColor)
    : BaseVC(statusColor)
{
}

void TourGuideProfileVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 0, 16, 0);
    header->setSpacing(12);
    guideImageView = new ImageView(view());
    guideImageView->setFixedSize(80, 80);
    guideImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    new CustomImageView(guideImageView);
    header->addWidget(guideImageView, 0, Qt::AlignTop);
    auto* facts = new QVBoxLayout;
    rateHost = new QWidget(view());
    rateHost->setFixedSize(130, 24);
    rateView = new MainRateView(rateHost);
    // Called by hand because the view is created in code; showProfile sets the rating later.
    rateView->awakeFromNib();
    // The rating is only displayed here, so touches must not change it.
    rateView->updateOnTouch = false;
    facts->addWidget(rateHost);
    auto* numbers = new QHBoxLayout;
    // Takes the member pointers by reference, so the new labels end up in the members. Each call
    // adds one column with the title above the value, and the equal stretch shares the width
    // between the two columns.
    auto pair = [&](QPointer<QLabel>& title, QPointer<QLabel>& value, const char* name) {
        auto* box = new QVBoxLayout;
        title = new QLabel(view());
        title->setFont(AppFont::font(AppFont::Weight::regular, 13));
        title->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
        value = new QLabel(view());
        value->setObjectName(QString::fromLatin1(name));
        value->setFont(AppFont::font(AppFont::Weight::bold, 16));
        box->addWidget(title);
        box->addWidget(value);
        numbers->addLayout(box, 1);
    };
    pair(hourCostTitleLabel, hourCostLabel, "hourCostLabel");
    pair(expericenceTitleLabel, expericenceLabel, "expericenceLabel");
    // hourCostHtml returns HTML, so the format is fixed here and not left to the label's guess.
    hourCostLabel->setTextFormat(Qt::RichText);
    facts->addLayout(numbers);
    header->addLayout(facts, 1);
    column->addLayout(header);
    guideAboutLabel = new QLabel(view());
    guideAboutLabel->setObjectName(QStringLiteral("guideAboutLabel"));
    guideAboutLabel->setWordWrap(true);
    guideAboutLabel->setContentsMargins(16, 0, 16, 0);
    column->addWidget(guideAboutLabel);
    sectionsContainerView = new QWidget(view());
    sectionsContainerView->setFixedHeight(SectionsVC::stripHeight);
    column->addWidget(sectionsContainerView);
    pagerContainerView = new QWidget(view());
    // The pager takes all the height left over, as the strip's container has a fixed height.
    column->addWidget(pagerContainerView, 1);

    hourCostLabel->clear();
    expericenceLabel->clear();
    guideAboutLabel->clear();
    // Needed before showProfile, which reads tourGuide from it without a null check.
    presenter = new TourGuideProfilePresenter(this);
    // Both setup methods put a layout into a container made above, so the containers have to exist
    // first.
    setupSections();
    setupPager();
    showProfile();
    expericenceTitleLabel->setText(L(QStringLiteral("guide_expericence")));
    hourCostTitleLabel->setText(L(QStringLiteral("guide_hour_cost")));
    setTitle(L(QStringLiteral("tour_guide_profile")));
}

void TourGuideProfileVC::setupSections()
{
    auto* strip = new SectionsVC;
    // As many items per row as there are sections, so the strip holds them in a single row.
    strip->itemsPerRow = double(sections.size());
    strip->insetY = 0;
    strip->setDelegate(this, this);
    strip->sections = sections;
    strip->lineColor = AppColors::main();
    strip->sectionsBackgroundColor = Qt::white;
    strip->selectionTextColor = AppColors::main();
    addChild(strip);
    auto* fill = new QVBoxLayout(sectionsContainerView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(strip);
    sectionsListVC = strip;
}

void TourGuideProfileVC::setupPager()
{
    auto* pager = new PagerVC;
    // Page 0 holds the areas and page 1 the languages. The strip and the pager use the same index,
    // so sections must list them in this order.
    pager->setSubViewControllers({ new TourGuideItemsVC(false), new TourGuideItemsVC(true) });
    addChild(pager);
    auto* fill = new QVBoxLayout(pagerContainerView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pager);
    pager->pagerDelegate = this;
    // The areas page is put in place at once, without animation.
    pager->setViewControllers(
        { pager->subViewControllers().first() }, PagerVC::NavigationDirection::forward, false);
    // Until this is set, didSelectSection only records the index.
    pagerViewController = pager;
}

// Joins the number and the localized unit with a space. The unit is also passed by itself, so that
// attributedText can style that part of the text apart from the number.
QString TourGuideProfileVC::hourCostHtml(double hourCost)
{
    const QString unit = L(QStringLiteral("SR/hr"));
    const QString text = NumberText::decimal(hourCost, 1) + u' ' + unit;
    return Helper::attributedText(text, unit, 15).toHtml();
}

// Works without a user or a profile: texts become empty, and the cost, rating and years are shown
// as 0.
void TourGuideProfileVC::showProfile()
{
    const std::optional<UserModel> user = AppUser::shared().userData();
    const std::optional<TourismExpertProfile>& profile = presenter->tourGuide;
    guideImageView->setImage(
        user ? user->profilePhoto.value_or(QString()) : QString(), QStringLiteral("Ellipse 2"));
    hourCostLabel->setText(hourCostHtml(profile ? profile->hourCost.value_or(0) : 0));
    rateView->setRating(user ? user->totalRate.value_or(0) : 0);
    guideAboutLabel->setText(profile ? profile->bio.value_or(QString()) : QString());
    expericenceLabel->setText(Lplural(
        QStringLiteral("%d Year"), profile ? profile->yearsOfExperienceCount.value_or(0) : 0));
}

void TourGuideProfileVC::didSelectSection(int index, PageDirection direction)
{
    // Recorded before the checks, so the index is kept even when there is no pager or no such
    // page.
    currentIndex = index;
    if (!pagerViewController)
        return;
    const QList<ViewController*> pages = pagerViewController->subViewControllers();
    if (index < 0 || index >= pages.size())
        return;
    // The direction is passed on although the change is not animated; anything other than forward
    // counts as reverse.
    pagerViewController->setViewControllers({ pages.at(index) },
        direction == PageDirection::forward ? PagerVC::NavigationDirection::forward
                                            : PagerVC::NavigationDirection::reverse,
        false);
}

void TourGuideProfileVC::pageDidChange(int index)
{
    currentIndex = index;
    // The strip may not exist yet or may have gone, in which case only the index is kept.
    if (sectionsListVC)
        sectionsListVC->selectSection(index, true);
}
