/*
 * Decides what the signed-in user may do on a prebooked trip and turns those choices into
 * requests. One screen object, registered up front, serves both as delegate and as holder of the
 * two action buttons. Requests check their ids before the loader appears, and failures end in
 * showActionError. A captain's price passes through submitOffer twice: with false for a preview
 * the screen asks him to confirm, then with true to send it. The configure methods push the loaded
 * trip into views handed to them.
 */
#include "prebook/PrebookDetailsPresenter.h"

#include "app/Coordinator.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "net/PrebookingTripRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/NavigationController.h"
#include "prebook/CaptainOfferCellFill.h"
#include "prebook/core/DriverAddPrebookingOfferView.h"
#include "prebook/core/DriverPrebookingOfferView.h"
#include "prebook/core/PrebookDetailsPresenterDelegate.h"
#include "prebook/core/PrebookingOffer.h"
#include "prebook/core/PrebookingOffers.h"
#include "prebook/core/PrebookingTripDetailsView.h"
#include "trips/core/TripStatuses.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"

namespace {
// Empty when there is no user data or when it carries no id; ownOffer treats both cases as having
// no offer.
std::optional<qint64> currentUserId()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    return user ? user->id : std::nullopt;
}
} // namespace

PrebookDetailsPresenter::PrebookDetailsPresenter(std::optional<qint64> tripId, QObject* parent)
    : TripDetailsPresenter(tripId, parent)
{
}

// The same object is stored under two interfaces. Either reference can come back null later, so
// the methods here test it at each use.
void PrebookDetailsPresenter::setPrebookingDelegate(QObject* screen)
{
    prebookingScreen = ScreenRef<PrebookDetailsPresenterDelegate>(screen);
    buttons = ScreenRef<PrebookingTripDetailsView>(screen);
}

PrebookDetailsPresenterDelegate* PrebookDetailsPresenter::prebookingDelegate() const
{
    return prebookingScreen.get();
}

bool PrebookDetailsPresenter::isTripPassenger() const
{
    return ownReservation().has_value();
}

// Looks first at the single offer attached to the trip, then through the offer list.
std::optional<PrebookingOffer> PrebookDetailsPresenter::ownOffer() const
{
    const std::optional<qint64> user = currentUserId();
    if (!tripDetails || !user)
        return std::nullopt;
    // The user id is known to be present here, so a missing driverId compares unequal and cannot
    // match by accident.
    if (tripDetails->prebookingOffer && tripDetails->prebookingOffer->driverId == user)
        return tripDetails->prebookingOffer;
    for (const PrebookingOffer& offer :
        tripDetails->prebookingOffers.value_or(QList<PrebookingOffer> {})) {
        // A list entry may name its captain directly or through the nested driver object; either
        // match is enough.
        if (offer.driverId == user || (offer.driver && offer.driver->id == user))
            return offer;
    }
    return std::nullopt;
}

// The passenger role is tested before the captain's. A user who is neither the trip's passenger
// nor the author of an offer leaves both buttons as they were. The redraw request goes out even
// when no trip is loaded.
void PrebookDetailsPresenter::updateActions()
{
    if (tripDetails) {
        PrebookingTripDetailsView* view = buttons.get();
        if (view && isTripPassenger()) {
            // The trip button stays hidden while the request is still open, and the cancel button
            // shows just in the created status. A missing status counts as not created, so it
            // hides cancel.
            view->setTripDetailsButtonHidden(TripDetailsCodableModel::isOpenPrebookingRequest(
                tripDetails->tripTypeId, tripDetails->tripStatusId));
            view->setCancelButtonHidden(tripDetails->tripStatusId != TripStatuses::created);
        } else if (view) {
            if (const std::optional<PrebookingOffer> own = ownOffer()) {
                view->setCancelButtonHidden(true);
                // An absent offer status also differs from 2, so it keeps the button hidden.
                view->setTripDetailsButtonHidden(own->prebookingOfferStatusId != 2);
            }
        }
    }
    if (TripDetailsPresenterDelegate* d = delegate())
        d->reloadTripDetails();
}

// Adds the configured percentage to the trip's calculated cost: a cost of 200 with 15 percent
// gives 200 + 200 * 15 / 100 = 230. Without settings the limit is the cost itself, and without a
// calculated cost it is 0.
double PrebookDetailsPresenter::maxOfferCost() const
{
    double real = 0;
    if (tripDetails && tripDetails->tripCostCalculatorResponse)
        real = tripDetails->tripCostCalculatorResponse->realCost.value_or(0);
    double percentage = 0;
    const std::optional<MetaDataModel>& meta = AppConstants::shared().appMetaData;
    if (meta && meta->applicationSettings && !meta->applicationSettings->isEmpty())
        percentage = static_cast<double>(
            meta->applicationSettings->first().prebookingMaxPersentageForPutOffer.value_or(0));
    // In this order: other forms of the sum round differently at the limit.
    return real + real * percentage / 100;
}

// Does nothing until a price and a trip id are present. Both passes check the limit again, so a
// price edited or a trip reloaded after the preview is still held to the current maximum.
void PrebookDetailsPresenter::submitOffer(bool send)
{
    if (!driverFees || !tripDetails || !tripDetails->tripId)
        return;
    maxCost = maxOfferCost();
    // The limit itself is allowed: with a maximum of 230, 230 goes through and 230.01 shows the
    // error. This happens before showLoader, so there is no loader to take down.
    if (*driverFees > maxCost) {
        showError(L(QStringLiteral("invalid_price_from_driver_%@"))
                      .replace(QStringLiteral("%@"), formatPrice(maxCost)));
        return;
    }
    // The preview and the real offer send the same parameters; the route alone tells them apart.
    const Parameters params { { QStringLiteral("OfferCostWithoutCommission"), *driverFees },
        { QStringLiteral("PrebookingTripId"), *tripDetails->tripId } };
    showLoader();
    if (send) {
        requestModel<PrebookingOffers>(
            PrebookingTripRoutes::AddPrebookingOffer(params), this,
            [this](const AnyModel&) { reloadAfterAction(); },
            [this](const CustomAPIError& error) { showActionError(error); });
        return;
    }
    requestModel<double>(
        PrebookingTripRoutes::PrebookingOfferCostCalculator(params), this,
        [this](const AnyModel& reply) {
            // The loader goes first, so it is gone before the confirmation is shown or an unusable
            // reply ends the step.
            dismissLoader();
            const std::optional<double> cost = reply.as<double>();
            if (!cost)
                return;
            const QString message = L(QStringLiteral("trip_cost_alert_message"))
                                        .replace(QStringLiteral("%@"), formatPrice(*cost));
            if (PrebookDetailsPresenterDelegate* d = prebookingDelegate())
                d->confirmOfferCost(message);
        },
        [this](const CustomAPIError& error) { showActionError(error); });
}

// Maps a table row to an offer id. Empty when there is no list, when the row is outside it, or
// when the offer itself has no id, so callers need a single test.
std::optional<qint64> PrebookDetailsPresenter::offerIdAt(int row) const
{
    if (!tripDetails || !tripDetails->prebookingOffers)
        return std::nullopt;
    const QList<PrebookingOffer>& offers = *tripDetails->prebookingOffers;
    if (row < 0 || row >= offers.size())
        return std::nullopt;
    return offers.at(row).id;
}

// Shared by accept, reject and delete. Success reloads this trip first, then posts the
// notification for the passenger's reservation lists; an error does neither.
void PrebookDetailsPresenter::sendOfferAction(const PrebookingTripRoutes& route)
{
    showLoader();
    requestModel<PrebookingOffers>(
        route, this,
        // Any 200 means done, whatever the body.
        [this](const AnyModel&) {
            reloadAfterAction();
            NotificationCenter::shared().post(
                AppNotificationNames::refreshReservationsForPassengerNotification);
        },
        [this](const CustomAPIError& error) { showActionError(error); });
}

void PrebookDetailsPresenter::acceptOffer(int row)
{
    const std::optional<qint64> id = offerIdAt(row);
    if (!id)
        return;
    sendOfferAction(PrebookingTripRoutes::acceptPrebookingOffer(
        { { QStringLiteral("PrebookingOfferId"), *id } }));
}

void PrebookDetailsPresenter::rejectOffer(int row)
{
    const std::optional<qint64> id = offerIdAt(row);
    if (!id)
        return;
    sendOfferAction(PrebookingTripRoutes::rejectPrebookingOfferByPassenger(*id));
}

void PrebookDetailsPresenter::deleteOffer(std::optional<qint64> offerId)
{
    if (!offerId)
        return;
    sendOfferAction(PrebookingTripRoutes::DeleteMyPrebookingOffer(*offerId));
}

// Works on the id passed in rather than the loaded trip, which serves here just for the analytics
// properties and may be absent.
void PrebookDetailsPresenter::cancelTrip(std::optional<qint64> tripId)
{
    if (!tripId)
        return;
    showLoader();
    requestModel<bool>(
        PrebookingTripRoutes::cancelPrebookingTrip(*tripId), this,
        [this](const AnyModel& reply) {
            dismissLoader();
            // Only a yes is a cancellation; a no leaves the request standing.
            if (reply.as<bool>() != true) {
                showError(CustomAPIError(CustomAPIError::operationNotCompleted).message());
                return;
            }
            // Lists are told before the screen is popped, and the pop comes last, after the steps
            // that still read this presenter's trip.
            NotificationCenter::shared().post(
                AppNotificationNames::refreshPrebookingForPassengerNotification);
            AnalyticsManager::track(AnalyticsEvent::rideCancelled,
                AnalyticsManager::eventProperties(
                    tripDetails ? tripDetails->analyticsProperties(false) : QVariantMap {}));
            if (PrebookDetailsPresenterDelegate* d = prebookingDelegate()) {
                if (NavigationController* navigation = d->prebookingNavigationController())
                    navigation->popViewController(true);
            }
        },
        [this](const CustomAPIError& error) { showActionError(error); });
}

// The id check sits here so the screen's callback can take a plain number.
void PrebookDetailsPresenter::openTripDetails()
{
    if (!tripDetails || !tripDetails->tripId)
        return;
    if (PrebookDetailsPresenterDelegate* d = prebookingDelegate())
        d->openTripDetails(*tripDetails->tripId);
}

// A missing trip or status is read as raw value 1. A raw value that maps to no known status counts
// as open, so just a known status other than created closes the trip to offers.
bool PrebookDetailsPresenter::isOpenForOffers() const
{
    const qint64 raw = tripDetails ? tripDetails->tripStatusId.value_or(1) : 1;
    const std::optional<TripStatuses> status = TripStatuses::fromRawValue(raw);
    return !status || *status == TripStatuses::created;
}

// The form shows while the trip is open and has no prebookingOffer attached. The hint is set even
// when the form is hidden, so it is ready if the form appears.
void PrebookDetailsPresenter::configureAddOfferView(DriverAddPrebookingOfferView& view) const
{
    const bool hasOffer = tripDetails && tripDetails->prebookingOffer;
    view.setAddOfferViewHidden(!(isOpenForOffers() && !hasOffer));
    view.setAddOfferHint(maxTripOfferText(maxOfferCost()));
}

// Unlike ownOffer, this reads just the trip's single attached offer and not the list. Without one
// it hides the panel and leaves the old contents in place.
void PrebookDetailsPresenter::configureMyOfferView(DriverPrebookingOfferView& view) const
{
    if (!tripDetails || !tripDetails->prebookingOffer) {
        view.setMyOfferViewHidden(true);
        return;
    }
    const PrebookingOffer& offer = *tripDetails->prebookingOffer;
    view.setMyOfferViewHidden(false);
    view.setDeleteOfferButtonHidden(!isOpenForOffers());
    view.setOfferStatus(offer.statusName());
    // Costs are passed as text with two decimals, so 12.5 becomes 12.50 and a missing cost 0.00.
    view.setOfferPriceRows({
        { QStringLiteral("total_price_for_Driver"),
            QString::asprintf("%.2f", offer.offerCost.value_or(0)), MeasureType::price },
        { QStringLiteral("total_price_for_passenger"),
            QString::asprintf("%.2f", offer.offerCostWithCommission.value_or(0)),
            MeasureType::price },
    });
}

// An out-of-range row leaves the cell untouched, which guards against a table that is longer than
// the current list.
void PrebookDetailsPresenter::configureOfferCell(CaptainOfferCellView& cell, int row) const
{
    if (!tripDetails || !tripDetails->prebookingOffers)
        return;
    if (row < 0 || row >= tripDetails->prebookingOffers->size())
        return;
    fill(cell, tripDetails->prebookingOffers->at(row));
}
