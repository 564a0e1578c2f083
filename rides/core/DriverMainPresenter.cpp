/*
 * Joins the captain's home screen to the shared trip loop and to the server requests behind its
 * availability switch and queue card. Taps enter through the presenter, pass the availability and
 * biometric checks where they apply, and end in a request or a call on the loop. Results return
 * through the queue methods or the reply handlers, which reach the screen only while it exists.
 * The loop, the location service and the signed-in user are shared objects, so what is set on them
 * here outlasts this presenter.
 */
#include "rides/core/DriverMainPresenter.h"

#include "auth/core/AppUser.h"
#include "auth/core/BiometricAuthManager.h"
#include "maps/core/LocationManagerHelper.h"
#include "net/NetHooks.h"
#include "net/ReplyHandling.h"
#include "net/VextaRoutes.h"
#include "rides/core/TripManager.h"

namespace {
// The loop's handler in the shared location service.
struct CaptainLocationHandler {
    // Holds no pointer to the presenter, so it can stay installed in the location service after
    // the presenter is gone.
    void operator()(const LocationManagerHelper::Result& result) const
    {
        TripManager::shared().handleLocationUpdate(result);
    }
};

// No signed-in user and a user without the flag both count as not accepting.
bool userAcceptsOfferTrips()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    return user && user->acceptOfferTrips.value_or(false);
}
} // namespace

DriverMainPresenter::DriverMainPresenter(QObject* screenObject, QObject* parent)
    : QObject(parent)
    , view(screenObject)
{
    TripManager& loop = TripManager::shared();
    loop.delegate = this;
    // The loop read the flag once, for whoever was signed in then: this home shows the
    // user it was built for, so the loop follows that user.
    loop.isEnabledToReceiveTrips = userAcceptsOfferTrips();
    LocationManagerHelper& location = LocationManagerHelper::shared();
    location.requestAuthorizationAndStart();
    location.interval = 30;
    location.startUpdating();
    location.locationUpdateHandler = CaptainLocationHandler {};
    // Runs before the constructor returns, so a screen that stores the new presenter in a member
    // cannot use that member inside showAvailability yet.
    if (DriverMainPresenterDelegate* s = screen())
        s->showAvailability(userAcceptsOfferTrips());
    // Comes last because start reads the flag set above and the loop needs its delegate and
    // location source in place.
    start();
}

DriverMainPresenterDelegate* DriverMainPresenter::screen() const
{
    return view.get();
}

// The trip check depends on the availability flag, but the timers start either way, so a captain
// who becomes available later already has a running loop.
void DriverMainPresenter::start()
{
    TripManager& loop = TripManager::shared();
    loop.isFirstTime = true;
    if (loop.isEnabledToReceiveTrips)
        loop.checkDriverStartedTrip();
    loop.startTimers();
}

// With the screen gone, neither the message nor the re-enabling happens. The key is translated
// here, so callers pass keys and not display text.
void DriverMainPresenter::refuse(const QString& key, bool reenable)
{
    if (DriverMainPresenterDelegate* s = screen()) {
        view.feedback().showErrorWithMessage(NetHooks::tr(key));
        if (reenable)
            s->enableQueueButtons();
    }
}

// Runs confirmed only after a successful biometric check. A device that cannot do the check is
// refused at once with its own message. reenableOnRefusal affects the refusals alone; after a
// success the buttons stay as they are.
void DriverMainPresenter::confirmOwner(std::function<void()> confirmed, bool reenableOnRefusal)
{
    if (!BiometricAuthManager::canUseBiometrics()) {
        refuse(QStringLiteral("biometric_auth_enable_message_for_trips"), reenableOnRefusal);
        return;
    }
    // The answer can arrive after the presenter is destroyed; then neither confirmed nor the
    // refusal runs.
    QPointer<DriverMainPresenter> self(this);
    BiometricAuthManager::authenticate([self, confirmed = std::move(confirmed), reenableOnRefusal](
                                           bool success, const std::optional<QString>&) {
        if (!self)
            return;
        if (success)
            confirmed();
        else
            self->refuse(QStringLiteral("biometric_auth_canceled_or_failed"), reenableOnRefusal);
    });
}

void DriverMainPresenter::setAvailability(bool on)
{
    // Switching off needs no owner check, so it goes straight to the request.
    if (!on) {
        enableAcceptOfferTrips(false);
        return;
    }
    QPointer<DriverMainPresenter> self(this);
    confirmOwner(
        [self] {
            if (self)
                self->enableAcceptOfferTrips(true);
        },
        false);
}

void DriverMainPresenter::enableAcceptOfferTrips(bool value)
{
    view.feedback().showLoader();
    requestModel<UserModel>(
        VextaRoutes::EnableAcceptOfferTrips(value), this,
        [this](const AnyModel& reply) {
            view.feedback().dismissLoader();
            const std::optional<UserModel> user = reply.as<UserModel>();
            // A reply without a user ends the loader but leaves the loop, the stored user and the
            // switch unchanged.
            if (!user)
                return;
            // The server's answer decides, not the requested value: if true was asked for and the
            // reply lacks the flag, the loop, the stored user and the switch all become false.
            const bool accepts = user->acceptOfferTrips.value_or(false);
            TripManager::shared().isEnabledToReceiveTrips = accepts;
            // Copies this one flag; the other fields of the reply are not stored.
            AppUser::shared().updateUserData(
                [accepts](UserModel& stored) { stored.acceptOfferTrips = accepts; });
            if (DriverMainPresenterDelegate* s = screen())
                s->showAvailability(accepts);
        },
        [this](const CustomAPIError& error) {
            view.feedback().dismissLoader();
            view.feedback().showErrorWithMessage(error.message());
        });
}

void DriverMainPresenter::registerInQueue()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // Refuses only on an explicit false. An absent flag or no user passes on to the owner check,
    // unlike userAcceptsOfferTrips, which treats both as false.
    if (user && user->acceptOfferTrips == false) {
        refuse(QStringLiteral("be_avilable_to_reserve_your_place"), false);
        return;
    }
    confirmOwner([] { TripManager::shared().registerInQueue(); }, false);
}

void DriverMainPresenter::refreshQueue(bool cardHoldsPlace)
{
    if (cardHoldsPlace) {
        TripManager::shared().registerInQueue();
        return;
    }
    const std::optional<UserModel>& user = AppUser::shared().userData();
    if (user && user->acceptOfferTrips == false) {
        // The refresh button disabled itself on the tap, so the refusal has to turn it back on or
        // the card would stay stuck. The register tap disables nothing and passes false.
        refuse(QStringLiteral("be_avilable_to_reserve_your_place"), true);
        return;
    }
    confirmOwner([] { TripManager::shared().registerInQueue(); }, true);
}

// isNil overrides placeNumber: (true, 3, false) shows place 3, while (true, 3, true) shows a held
// place without a number.
void DriverMainPresenter::showQueueNumber(
    bool hasPlace, std::optional<qint64> placeNumber, bool isNil)
{
    if (DriverMainPresenterDelegate* s = screen())
        s->showQueue(hasPlace, isNil ? std::nullopt : placeNumber);
}

void DriverMainPresenter::showQueueError(const QString& message)
{
    if (DriverMainPresenterDelegate* s = screen()) {
        view.feedback().showErrorWithMessage(message);
        s->enableQueueButtons();
    }
}

void DriverMainPresenter::removeReservedPlace()
{
    view.feedback().showLoader();
    requestModel<bool>(
        VextaRoutes::RemoveReservedPlace(), this,
        [this](const AnyModel& reply) {
            DriverMainPresenterDelegate* s = screen();
            if (s)
                view.feedback().dismissLoader();
            if (!reply.as<bool>())
                return;
            // Clears the card through the same path the loop's results use: no place hides the
            // cancel area, no number leaves the hint.
            showQueueNumber(false, std::nullopt, true);
            if (s)
                s->enableQueueButtons();
        },
        [this](const CustomAPIError& error) {
            if (DriverMainPresenterDelegate* s = screen()) {
                view.feedback().dismissLoader();
                s->enableQueueButtons();
                view.feedback().showErrorWithMessage(error.message());
            }
        });
}
