/*
 * Declares the presenter that keeps the slides, the current page and the pending tick together.
 * The screen is reached through target(), whose result is tested for null before use, because the
 * screen may be gone.
 */
#pragma once

#include "app/core/AdvertisementModel.h"
#include "app/core/ImageSliderPresenterDelegate.h"
#include "app/core/ScreenRef.h"
#include "platform/Clock.h"

#include <QList>
#include <QObject>

// Holds the advertisements of the slider and moves it on every 5 seconds.
class ImageSliderPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int slideIntervalMs = 5000;

    // The screen is held weakly.
    explicit ImageSliderPresenter(QObject* screen, QObject* parent = nullptr);
    ~ImageSliderPresenter() override;

    QList<AdvertisementModel> advertisements;
    // Zero-based; stopSliderTimer() resets it, while startSliderTimer() keeps it.
    int sliderCurrentPage = 0;
    bool isTimerRunning() const { return sliderTimer.isPending(); }

    void didLoadAdvertisements(const QList<AdvertisementModel>& list);
    void startSliderTimer();
    void stopSliderTimer();
    void moveSlider();
    void openAdvertisement(int index);

private:
    ImageSliderPresenterDelegate* target() const;
    void scheduleTick();

    ScreenRef<ImageSliderPresenterDelegate> screen;
    // The one pending tick; it is replaced at each booking and cancelled in the destructor.
    Clock::Handle sliderTimer;
};
