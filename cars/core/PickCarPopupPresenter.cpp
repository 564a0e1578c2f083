/*
 * Prices a trip for each car category and turns the chosen fare into a request. Fares are fetched
 * when the screen asks and again when the coupon code changes; a new list replaces the old one and
 * the selection is matched into it by id. Confirming writes the fare into the request model shared
 * with the calling screen, then either hands it over as a private trip or searches for prebooked
 * trips.
 */
#include "cars/core/PickCarPopupPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "auth/core/AppUser.h"
#include "net/NetHooks.h"
#include "net/PrebookingTripRoutes.h"
#include "net/ReplyHandling.h"

namespace {
// No coupon and a coupon without a code both give nothing, so the callers treat them alike.
std::optional<QString> codeOf(const std::optional<CouponModel>& coupon)
{
    return coupon ? coupon->coupon : std::nullopt;
}
} // namespace

PickCarPopupPresenter::PickCarPopupPresenter(
    QObject* picker, std::shared_ptr<PreboookingRequestModel> model, QObject* parent)
    : QObject(parent)
    , model(std::move(model))
    , delegate(picker)
{
}

PickCarPopupPresenterDelegate* PickCarPopupPresenter::screen() const
{
    return delegate.get();
}

// The row is looked up by id on each call instead of being stored, so it stays right when a reload
// changes the order of the fares.
std::optional<qsizetype> PickCarPopupPresenter::selectedIndex() const
{
    if (!selectedCarCategory)
        return std::nullopt;
    for (qsizetype i = 0; i < carCategories.size(); ++i) {
        if (carCategories.at(i).id == selectedCarCategory->id)
            return i;
    }
    return std::nullopt;
}

void PickCarPopupPresenter::requestFares()
{
    fetch(std::nullopt);
}

// The double optional tells two cases apart. An empty outer value, from requestFares, leaves the
// coupon alone on failure; an outer value holding an empty coupon, from setCoupon, means going
// back to no coupon.
void PickCarPopupPresenter::fetch(std::optional<std::optional<CouponModel>> restoreOnFailure)
{
    // These three are sent every time, a missing one as 0.0, while CouponCode is left out when
    // there is no code.
    Parameters body {
        { QStringLiteral("FromLatitude"), model->userLocationLat.value_or(0.0) },
        { QStringLiteral("FromLongitude"), model->userLocationLong.value_or(0.0) },
        { QStringLiteral("ExpectedDistance"), model->distance.value_or(0.0) },
    };
    if (const std::optional<QString> code = codeOf(coupon))
        body.insert(QStringLiteral("CouponCode"), *code);
    delegate.feedback().showLoader();
    requestModel<QList<CarCategoryWithCostModel>>(
        PrebookingTripRoutes::getPricingPlansWithEstimateCost(body), this,
        [this](const AnyModel& reply) {
            delegate.feedback().dismissLoader();
            const std::optional<QList<CarCategoryWithCostModel>> fares
                = reply.as<QList<CarCategoryWithCostModel>>();
            if (!fares)
                return;
            carCategories = *fares;
            // The selection follows its category into the new prices, so that a confirm
            // never sends the prices of an earlier coupon.
            if (selectedCarCategory) {
                // Copied first, because reset() destroys the fare it is read from.
                const std::optional<qint64> id = selectedCarCategory->id;
                selectedCarCategory.reset();
                // With category 7 selected and new fares for 5, 7 and 9, the selection becomes the
                // new fare of 7. If only 5 and 9 come back it stays empty, and confirm asks for a
                // choice.
                for (const CarCategoryWithCostModel& fare : carCategories) {
                    if (id && fare.id == id) {
                        selectedCarCategory = fare;
                        break;
                    }
                }
            }
            trackFaresViewed();
            // Called once list and selection match again, so the screen can use selectedIndex
            // while it reloads.
            if (PickCarPopupPresenterDelegate* d = screen())
                d->didLoadCategories(int(carCategories.size()));
        },
        [this, restoreOnFailure](const CustomAPIError& error) {
            // The rows still carry the earlier coupon's prices: keep its code with them.
            if (restoreOnFailure)
                coupon = *restoreOnFailure;
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void PickCarPopupPresenter::setCoupon(const std::optional<CouponModel>& newCoupon)
{
    // Only the codes are compared, so another coupon object with the same code causes no request.
    if (codeOf(newCoupon) == codeOf(coupon))
        return;
    // Kept before the change because fetch reads coupon for its body. Going from code A to B sends
    // B, and an error brings A back.
    const std::optional<CouponModel> previous = coupon;
    coupon = newCoupon;
    fetch(previous);
}

void PickCarPopupPresenter::selectCategory(qsizetype index)
{
    if (index < 0 || index >= carCategories.size())
        return;
    // The fare is copied, so the selection doesn't depend on carCategories, which the next fetch
    // replaces.
    selectedCarCategory = carCategories.at(index);
}

void PickCarPopupPresenter::confirm()
{
    // A fare without an id counts as no choice, since the request names its category by that id.
    if (!selectedCarCategory || !selectedCarCategory->id) {
        delegate.feedback().showErrorWithMessage(
            NetHooks::tr(QStringLiteral("select_car_category")));
        return;
    }
    const CarCategoryWithCostModel& fare = *selectedCarCategory;
    // These writes must come before searchPrebookingTrips, which builds its parameters from the
    // same model. They also overwrite what an earlier confirm left there.
    model->carCategoryId = fare.id;
    model->expectedCost = fare.expectedCost;
    model->realCost = fare.realCost;
    model->realCostWithoutCommission = fare.realCostWithoutCommission;
    model->systemSettingId = fare.airportId;
    model->coupon = codeOf(coupon);
    if (model->tripType == TripTypes::privateTrip) {
        if (PickCarPopupPresenterDelegate* d = screen())
            d->didConfirmTrip(model);
        return;
    }
    searchPrebookingTrips();
}

void PickCarPopupPresenter::searchPrebookingTrips()
{
    delegate.feedback().showLoader();
    requestModel<PrebookingAndCarboolingTripsModel>(
        PrebookingTripRoutes::getPrebookingTripOrCarboolingTrips(model->parameters()), this,
        [this](const AnyModel& reply) {
            PickCarPopupPresenterDelegate* d = screen();
            if (!d)
                return;
            delegate.feedback().dismissLoader();
            const std::optional<PrebookingAndCarboolingTripsModel> found
                = reply.as<PrebookingAndCarboolingTripsModel>();
            // A 200 without a readable answer is a server fault, not "no trips".
            if (!found) {
                delegate.feedback().showErrorWithMessage(
                    CustomAPIError(CustomAPIError::internalServerError).message());
                return;
            }
            // Any readable answer is passed on, even one without trips; what to show for it is
            // left to the screen.
            d->showChooseTripType(*found, model);
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void PickCarPopupPresenter::trackFaresViewed() const
{
    QVariantMap properties;
    // Positions count from 1 here, so row 0 is reported as 1.
    for (qsizetype i = 0; i < carCategories.size(); ++i)
        properties = AnalyticsManager::mergeProperties(
            properties, carCategories.at(i).analyticsProperties(int(i) + 1));
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // Trip and passenger properties join only for a logged-in user with a stored record; otherwise
    // the event carries the fares alone.
    if (AppUser::shared().isLogin() && user) {
        properties = AnalyticsManager::mergeProperties(properties, model->analyticsProperties());
        properties = AnalyticsManager::mergeProperties(properties, user->toPassengerDictionary());
    }
    AnalyticsManager::track(AnalyticsEvent::rideFareViewed, properties);
}
