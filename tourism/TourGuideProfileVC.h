/*
 * Declares a screen that is told of changes by two helpers, a section list and a pager, each of
 * which reports a plain index. The widgets are held in QPointer, which turns null when its widget
 * is destroyed, so they can be tested before use.
 */
#pragma once

#include "app/BaseVC.h"
#include "home/core/SectionTypeEnum.h"
#include "home/core/SectionsVCDelegate.h"
#include "ui/PagerVCDelegate.h"

#include <QList>
#include <QPointer>

class ImageView;
class MainRateView;
class PagerVC;
class QLabel;
class SectionsVC;
class TourGuideProfilePresenter;

// The current guide's own profile: a header from his user record and his areas and
// languages in two tabs.
class TourGuideProfileVC : public BaseVC, public SectionsVCDelegate, public PagerVCDelegate {
    Q_OBJECT
public:
    explicit TourGuideProfileVC(const QColor& statusColor);

    QPointer<ImageView> guideImageView;
    QPointer<QWidget> rateHost;
    // A raw pointer, unlike its neighbours: it does not turn null by itself when the widget is
    // destroyed.
    MainRateView* rateView = nullptr;
    QPointer<QLabel> guideAboutLabel;
    QPointer<QLabel> expericenceTitleLabel;
    QPointer<QLabel> expericenceLabel;
    QPointer<QLabel> hourCostTitleLabel;
    QPointer<QLabel> hourCostLabel;
    QPointer<QWidget> pagerContainerView;
    QPointer<QWidget> sectionsContainerView;
    QPointer<PagerVC> pagerViewController;
    QPointer<SectionsVC> sectionsListVC;
    int currentIndex = 0;
    // The order gives the tab numbers: 0 is cities_tab, where currentIndex starts, and 1 is
    // languages_tab.
    const QList<SectionTypeEnum> sections { SectionTypeEnum::cities_tab,
        SectionTypeEnum::languages_tab };
    TourGuideProfilePresenter* presenter = nullptr;

    void showProfile();
    // The hour cost text, "75.0 SR/hr", with its unit highlighted.
    static QString hourCostHtml(double hourCost);

    void didSelectSection(int index, PageDirection direction) override;
    void pageDidChange(int index) override;

protected:
    void viewDidLoad() override;

private:
    void setupSections();
    void setupPager();
};
