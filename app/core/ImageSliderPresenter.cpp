/*
 * Moves the slider by a chain of single-shot ticks, each booking the next. Loading a list redraws
 * the screen and restarts the chain; a list of fewer than two slides ends it at the first tick.
 */
#include "app/core/ImageSliderPresenter.h"

#include <QCoreApplication>

ImageSliderPresenter::ImageSliderPresenter(QObject* screenObject, QObject* parent)
    : QObject(parent)
    , screen(screenObject)
{
}

ImageSliderPresenter::~ImageSliderPresenter()
{
    sliderTimer.cancel();
}

ImageSliderPresenterDelegate* ImageSliderPresenter::target() const
{
    return screen.get();
}

void ImageSliderPresenter::didLoadAdvertisements(const QList<AdvertisementModel>& list)
{
    advertisements = list;
    if (ImageSliderPresenterDelegate* screen = target())
        screen->reloadSlides(int(advertisements.size()));
    // Queued, so the timer starts from the event loop after this call has returned.
    QMetaObject::invokeMethod(
        this, [this] { startSliderTimer(); }, Qt::QueuedConnection);
}

void ImageSliderPresenter::startSliderTimer()
{
    sliderTimer.cancel();
    scheduleTick();
}

void ImageSliderPresenter::scheduleTick()
{
    sliderTimer = Clock::shared().schedule(slideIntervalMs, this, [this] {
        // Booked before the move, so a stop made during scrollToSlide cancels this next tick too;
        // booked after, it would outlive that stop.
        scheduleTick();
        moveSlider();
    });
}

void ImageSliderPresenter::stopSliderTimer()
{
    sliderCurrentPage = 0;
    sliderTimer.cancel();
    sliderTimer = {};
}

void ImageSliderPresenter::moveSlider()
{
    if (advertisements.size() < 2) {
        QMetaObject::invokeMethod(
            this, [this] { stopSliderTimer(); }, Qt::QueuedConnection);
        return;
    }
    // With three slides the page runs 0, 1, 2, 0. A page left beyond a newly loaded shorter list
    // also returns to 0.
    sliderCurrentPage = sliderCurrentPage + 1 >= advertisements.size() ? 0 : sliderCurrentPage + 1;
    if (ImageSliderPresenterDelegate* screen = target())
        screen->scrollToSlide(sliderCurrentPage);
}

void ImageSliderPresenter::openAdvertisement(int index)
{
    if (index < 0 || index >= advertisements.size())
        return;
    const AdvertisementModel& advertisement = advertisements.at(index);
    if (!advertisement.hasLink())
        return;
    if (ImageSliderPresenterDelegate* screen = target())
        screen->openLink(*advertisement.url);
}
