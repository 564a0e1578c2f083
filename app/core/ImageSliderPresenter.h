#pragma once

#include "app/core/AdvertisementModel.h"
#include "platform/Clock.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ImageSliderPresenterDelegate;

// Holds the advertisements of the slider and moves it on every 5 seconds.
class ImageSliderPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int slideIntervalMs = 5000;

    // delegateObject is the QObject behind delegate; both are held weakly.
    ImageSliderPresenter(
        QObject* delegateObject, ImageSliderPresenterDelegate* delegate, QObject* parent = nullptr);
    ~ImageSliderPresenter() override;

    QList<AdvertisementModel> advertisements;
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

    QPointer<QObject> owner;
    ImageSliderPresenterDelegate* delegate;
    Clock::Handle sliderTimer;
};
