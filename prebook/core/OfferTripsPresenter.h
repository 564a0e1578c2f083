#pragma once

#include "app/core/ScreenRef.h"
#include "platform/Clock.h"
#include "prebook/core/OfferTripCodableModel.h"
#include "prebook/core/OfferTripsPresenterDelegate.h"

#include <QList>
#include <QObject>

// The incoming-offer popup's presenter: the offers shown, a one-second expiry check
// on the app's Clock, and the accept and reject requests.
class OfferTripsPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int tickMs = 1000;

    explicit OfferTripsPresenter(
        const QList<OfferTripCodableModel>& offers, QObject* parent = nullptr);
    ~OfferTripsPresenter() override;

    // The popup, held weakly: called only while it lives.
    void setDelegate(QObject* popup);

    QList<OfferTripCodableModel> offers;

    void startTimer();
    void stopTimer();
    bool isTimerRunning() const { return timer.isPending(); }
    void tick();
    void addOffers(const QList<OfferTripCodableModel>& more);
    void acceptOffer(int index);
    void rejectOffer(qint64 offerTripId);
    void removeOffer(qint64 offerTripId);

private:
    OfferTripsPresenterDelegate* screen() const;
    void scheduleTick();

    ScreenRef<OfferTripsPresenterDelegate> delegate;
    Clock::Handle timer;
};
