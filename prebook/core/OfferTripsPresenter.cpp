/*
 * Keeps the list of incoming offers and tells the popup when it shrinks through expiry, rejection
 * or removal. Once started, a tick rearms itself until stopTimer() or the destructor cancels it.
 * Accepting an offer leaves the list as it is, while rejecting one removes it only after a
 * confirming reply. When the last offer goes, the popup is told to dismiss instead of to redraw.
 */
#include "prebook/core/OfferTripsPresenter.h"

#include "auth/core/AppUser.h"
#include "net/NetHooks.h"
#include "net/ReplyHandling.h"
#include "net/UberRoutes.h"

#include <QDebug>
#include <QSet>
#include <cmath>

namespace {
// Whole milliseconds since 1970, halves away from zero.
qint64 wholeMilliseconds(const QDateTime& moment)
{
    return qint64(std::llround(double(moment.toMSecsSinceEpoch())));
}
} // namespace

OfferTripsPresenter::OfferTripsPresenter(
    const QList<OfferTripCodableModel>& offers, QObject* parent)
    : QObject(parent)
    , offers(offers)
{
}

OfferTripsPresenter::~OfferTripsPresenter()
{
    timer.cancel();
}

void OfferTripsPresenter::setDelegate(QObject* popup)
{
    delegate = ScreenRef<OfferTripsPresenterDelegate>(popup);
}

OfferTripsPresenterDelegate* OfferTripsPresenter::screen() const
{
    return delegate.get();
}

void OfferTripsPresenter::startTimer()
{
    stopTimer();
    scheduleTick();
}

void OfferTripsPresenter::stopTimer()
{
    timer.cancel();
    timer = {};
}

void OfferTripsPresenter::scheduleTick()
{
    timer = Clock::shared().schedule(tickMs, this, [this] {
        // The next tick is armed before tick() runs, so a stopTimer() called from a popup callback
        // inside tick() cancels it. In the other order the timer would be armed again after the
        // stop.
        scheduleTick();
        tick();
    });
}

void OfferTripsPresenter::tick()
{
    QList<OfferTripCodableModel> staying;
    for (const OfferTripCodableModel& offer : offers) {
        // An offer without an expiration date is dropped at the next tick, as if it had expired.
        if (!offer.requestExpirationDate)
            continue;
        const qint64 expiry = wholeMilliseconds(offer.expirationDate());
        const qint64 now = wholeMilliseconds(Clock::shared().currentDateTime());
        // With an expiry of 10000 an offer stays at now 10000 and goes at 10001.
        if (expiry >= now)
            staying.append(offer);
    }
    // The staying offers are a subset in the same order, so equal sizes mean that nothing expired.
    // This also ends the tick for an already empty list, so dismissPopup() is not repeated each
    // second.
    if (staying.size() == offers.size())
        return;
    offers = staying;
    if (OfferTripsPresenterDelegate* s = screen()) {
        if (offers.isEmpty())
            s->dismissPopup();
        else
            s->reloadOffers();
    }
}

void OfferTripsPresenter::addOffers(const QList<OfferTripCodableModel>& more)
{
    QSet<qint64> held;
    for (const OfferTripCodableModel& offer : offers) {
        if (offer.id)
            held.insert(*offer.id);
    }
    // The popup is not called from here, so the caller has to refresh it after adding.
    for (const OfferTripCodableModel& offer : more) {
        if (!held.contains(offer.id.value_or(-1)))
            offers.append(offer);
    }
}

void OfferTripsPresenter::acceptOffer(int index)
{
    if (index < 0 || index >= offers.size() || !offers.at(index).id)
        return;
    const qint64 offerId = *offers.at(index).id;
    const std::optional<UserModel>& user = AppUser::shared().userData();
    const std::optional<qint64> carId
        = user && user->defaultCar ? user->defaultCar->id : std::nullopt;
    if (!carId) {
        delegate.feedback().showErrorWithMessage(
            NetHooks::tr(QStringLiteral("Result_NoDefaultCar_Found")));
        return;
    }
    delegate.feedback().showLoader();
    requestModel<TripDetailsCodableModel>(
        UberRoutes::AcceptOfferTrip(offerId, *carId), this,
        [this](const AnyModel& reply) {
            OfferTripsPresenterDelegate* s = screen();
            if (s)
                delegate.feedback().dismissLoader();
            const std::optional<TripDetailsCodableModel> trip = reply.as<TripDetailsCodableModel>();
            if (trip && s)
                s->didAcceptOffer(*trip);
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void OfferTripsPresenter::rejectOffer(qint64 offerTripId)
{
    delegate.feedback().showLoader();
    // The reply handler captures the id and not a row index, as ticks can shift the rows while the
    // request is under way.
    requestModel<bool>(
        UberRoutes::RejectOfferTrip(offerTripId), this,
        [this, offerTripId](const AnyModel& reply) {
            delegate.feedback().dismissLoader();
            // A reply that does not convert to a bool compares unequal to true, so the offer
            // stays, as it does for false.
            if (reply.as<bool>() == true)
                removeOffer(offerTripId);
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void OfferTripsPresenter::removeOffer(qint64 offerTripId)
{
    for (int i = 0; i < offers.size(); ++i) {
        if (offers.at(i).id != offerTripId)
            continue;
        // The list is shortened before the popup hears of it, and i is the row's old position:
        // removing id 7 from 5, 7, 9 leaves 5, 9 and reports row 1.
        offers.removeAt(i);
        if (OfferTripsPresenterDelegate* s = screen()) {
            if (offers.isEmpty())
                s->dismissPopup();
            else
                s->removeOfferRow(i);
        }
        return;
    }
    qDebug().noquote() << QStringLiteral("⚠️ Could not find offer with id ")
            + QString::number(offerTripId);
}
