#pragma once

#include "app/core/AdvertisementModel.h"
#include "app/core/ImageSliderPresenterDelegate.h"
#include "platform/uikit/ViewController.h"
#include "ui/ImageSliderCollectionViewCellDelegate.h"

#include <QList>

class AdvancedPageControlView;
class ImageSliderCollectionViewCell;
class ImageSliderPresenter;
class QHBoxLayout;
class QScrollArea;

// The advertisement slider: one full-width slide per advertisement, paged sideways
// (mirrored in right-to-left languages), a page control under the slides and an
// automatic move every 5 seconds. The owner hands over the advertisements with
// presenter()->didLoadAdvertisements() and then calls setupPageControl().
// Links are opened only when they are https (http on the loopback host).
class ImageSliderVC : public ViewController,
                      public ImageSliderPresenterDelegate,
                      public ImageSliderCollectionViewCellDelegate {
    Q_OBJECT
public:
    static constexpr int paddingSpace = 0;

    ImageSliderVC();

    ImageSliderPresenter* presenter();
    QScrollArea* imageSliderCollectionView() const { return collection; }
    AdvancedPageControlView* pageControl() const { return control; }
    QList<ImageSliderCollectionViewCell*> cells() const { return slides; }
    // The page the slides show now (0 based).
    int currentSlide() const;

    void setupPageControl(int count);

    void reloadSlides(int count) override;
    void scrollToSlide(int index) override;
    void openLink(const QString& link) override;
    void didTapStart(ImageSliderCollectionViewCell* cell) override;

Q_SIGNALS:
    // The slides of the last reloadSlides() exist (they are made a turn later).
    void slidesReloaded();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupCollectionView();
    void reloadData();
    void layoutSlides();
    void scrollViewDidScroll();

    ImageSliderPresenter* sliderPresenter = nullptr;
    QScrollArea* collection = nullptr;
    QWidget* strip = nullptr;
    QHBoxLayout* stripLayout = nullptr;
    AdvancedPageControlView* control = nullptr;
    QList<ImageSliderCollectionViewCell*> slides;
    bool collectionReady = false;
};
