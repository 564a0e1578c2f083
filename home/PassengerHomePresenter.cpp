/*
 * Decides what the passenger home does with server replies and service taps, and tells the screen
 * through its delegate. getCurrentTrip looks for a started trip and falls back to getSearchedTrip
 * for an open offer, while getAdvertisements fills the list and the empty state. didSelectService
 * opens a service, asks for a confirmation or shows a note; sendParcelRequest files the parcel and
 * ends in finishParcelRequest. Switches in the app's version metadata steer tours and parcels. The
 * delegate may be null, so it is tested before each use.
 */
#include "home/PassengerHomePresenter.h"

#include "app/Helper.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/AppConstants.h"
#include "home/PassengerHomePresenterDelegate.h"
#include "home/core/TripWithDriverFlag.h"
#include "net/PackageRoutes.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "net/TripRoutes.h"
#include "net/UberRoutes.h"
#include "platform/uikit/ViewController.h"
#include "trips/core/PackageModel.h"
#include "ui/Localization.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

Q_LOGGING_CATEGORY(homeLog, "tavro.home")

namespace {
const std::optional<ApplicationVersionModel>& versionBlock()
{
    // The function returns a reference, so the empty value for missing metadata must outlive the
    // call.
    static const std::optional<ApplicationVersionModel> none;
    const auto& meta = AppConstants::shared().appMetaData;
    return meta ? meta->applicationVersion : none;
}

// Takes a pointer to one of the optional switches of the version block. Missing metadata, a
// missing block and an unset switch all read as false.
bool flag(std::optional<bool> ApplicationVersionModel::*field)
{
    const auto& block = versionBlock();
    return block && (*block.*field).value_or(false);
}

bool isWhatsAppHost(const QString& host)
{
    const QString h = host.toLower();
    // The leading dot in the suffix limits the match to real subdomains: a host that merely ends
    // in the same letters, with no dot before them, does not pass.
    return h == QLatin1String("wa.me") || h == QLatin1String("whatsapp.com")
        || h.endsWith(QLatin1String(".whatsapp.com"));
}
} // namespace

PassengerHomePresenter::PassengerHomePresenter(ViewController* screen, QObject* parent)
    : QObject(parent)
    , services(makeServices())
    , screen(screen)
{
}

QList<ServiceType> PassengerHomePresenter::makeServices()
{
    // The order matters, as didSelectService takes a position in this list. Hiding tours moves
    // parcel delivery from index 2 to index 1. With the switch unset, tours are shown.
    if (flag(&ApplicationVersionModel::isShouldHideTours))
        return { ServiceType::request_prebooking_trip, ServiceType::request_delivery_packages };
    return { ServiceType::request_prebooking_trip, ServiceType::request_tour_guide,
        ServiceType::request_delivery_packages };
}

PassengerHomePresenterDelegate* PassengerHomePresenter::target() const
{
    return screen.get();
}

void PassengerHomePresenter::showLoader() const
{
    screen.feedback().showLoader();
}

void PassengerHomePresenter::dismissLoader() const
{
    screen.feedback().dismissLoader();
}

void PassengerHomePresenter::getCurrentTrip()
{
    requestModel<TripDetailsCodableModel>(
        TripRoutes::getCurrentStartedTripForPassenger(), this,
        [this](const AnyModel& model) {
            // A started trip takes precedence and ends the lookup. A reply without one is a normal
            // answer and leads on to the search for an offer.
            if (const auto trip = model.as<TripDetailsCodableModel>()) {
                if (auto* d = target())
                    d->openLiveRide(*trip);
            } else {
                getSearchedTrip();
            }
            // Emitted as soon as this request is answered, without waiting for the one
            // getSearchedTrip may have started.
            Q_EMIT currentTripAnswered();
        },
        [this](const CustomAPIError& error) {
            if (auto* d = target())
                d->showApiError(error);
            // The offer comes from a different route, so it is still looked for after this request
            // has failed.
            getSearchedTrip();
            Q_EMIT currentTripAnswered();
        });
}

void PassengerHomePresenter::getSearchedTrip()
{
    requestModel<TripWithDriverFlag>(
        UberRoutes::GetMyOfferTrip(), this,
        [this](const AnyModel& model) {
            const auto offer = model.as<TripWithDriverFlag>();
            // Only an offer still without a driver reopens the ride request. No offer, an offer
            // with a driver and a failed request all leave the home as it is.
            if (!offer || offer->hasDriver)
                return;
            if (auto* d = target())
                d->openRideRequest(offer->trip);
        },
        [](const CustomAPIError&) {});
}

void PassengerHomePresenter::getAdvertisements()
{
    showLoader();
    requestModel<QList<AdvertisementModel>>(
        TourRoutes::GetAdvertisments(), this,
        [this](const AnyModel& model) {
            dismissLoader();
            if (const auto list = model.as<QList<AdvertisementModel>>()) {
                // The list is stored before the screen is told, so the new one is in place when
                // updateEmptyState runs. An empty list is passed on as notFound and a filled one
                // as no error.
                advertisements = *list;
                if (auto* d = target())
                    d->updateEmptyState(list->isEmpty()
                            ? std::optional<CustomAPIError>(CustomAPIError::notFound)
                            : std::nullopt);
            }
            Q_EMIT advertisementsAnswered();
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            if (auto* d = target())
                d->showApiError(error);
            Q_EMIT advertisementsAnswered();
        });
}

void PassengerHomePresenter::didSelectService(int index)
{
    // An index outside the list is ignored, since at() requires a valid one.
    if (index < 0 || index >= services.size())
        return;
    const ServiceType type = services.at(index);
    switch (type) {
    case ServiceType::request_tour_guide:
        // Tracked before the switch is read, so a tap counts even when it only brings up the
        // coming-soon note.
        AnalyticsManager::trackWithUser(AnalyticsEvent::tourismToursClicked);
        if (flag(&ApplicationVersionModel::isToursSectionEnabled)) {
            if (auto* d = target())
                d->openService(type);
        } else if (auto* d = target()) {
            d->showNote(L(QStringLiteral("tourism_coming_soon")));
        }
        return;
    case ServiceType::request_delivery_packages:
        if (auto* d = target()) {
            // Nothing is sent at this point: the screen is asked to confirm, and the request
            // itself is made by sendParcelRequest.
            if (flag(&ApplicationVersionModel::enablePostDelivery))
                d->showSendParcelConfirmation();
            else
                d->showPostDeliveryNote();
        }
        return;
    case ServiceType::request_prebooking_trip:
    case ServiceType::request_ride:
        if (auto* d = target())
            d->openService(type);
        return;
    }
}

void PassengerHomePresenter::sendParcelRequest()
{
    // Read once and captured by both callbacks, so the loader is dismissed exactly when it was
    // shown, even if the metadata changes before the reply.
    const bool redirect = flag(&ApplicationVersionModel::shouldRedirectParcelToWhatsapp);
    if (redirect)
        showLoader();
    requestModel<PackageModel>(
        PackageRoutes::AddRequestsToSendPackage(), this,
        [this, redirect](const AnyModel& model) {
            if (redirect)
                dismissLoader();
            if (!model.as<PackageModel>())
                return;
            AnalyticsManager::trackWithUser(AnalyticsEvent::sendParcelClicked);
            finishParcelRequest(std::nullopt, redirect);
        },
        [this, redirect](const CustomAPIError& error) {
            if (redirect)
                dismissLoader();
            finishParcelRequest(error.message(), redirect);
        });
}

void PassengerHomePresenter::finishParcelRequest(
    const std::optional<QString>& message, bool redirect)
{
    // Every outcome is reported, whatever the switch: a silent failure would pass for
    // a filed request, and a silent success invites a second one.
    PassengerHomePresenterDelegate* d = target();
    if (!d)
        return;
    // A message stands for failure and is shown as it is; no message means the request was filed.
    if (message)
        d->showNote(*message);
    else
        d->showParcelSentMessage();
    if (!redirect)
        return;
    const auto& block = versionBlock();
    // With the redirect on, the contact is opened after a failure as well as after a success,
    // provided the metadata names one.
    if (block && block->postDeliveryWhatsapp)
        d->openParcelContact(*block->postDeliveryWhatsapp);
}

bool PassengerHomePresenter::openParcelWhatsApp(const QString& contact, ViewController* presenting)
{
    const QString text = contact.trimmed();
    // Accepts an optional plus followed by digits and spaces with at least one digit among them.
    // "+12 345 67" matches; a lone "+" and "12-34" do not.
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9 ]*[0-9][0-9 ]*$"));
    if (number.match(text).hasMatch()) {
        Helper::openWhatsAppNumber(text, presenting);
        return true;
    }
    // Text that is no number must be a link. Strict parsing rejects malformed text instead of
    // repairing it, and both the https scheme and the host are checked before anything is opened.
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && isWhatsAppHost(url.host())) {
        Helper::openWhatsApp(text, presenting);
        return true;
    }
    // The log line leaves out the contact itself, and the false result tells the caller that
    // nothing was opened.
    qCInfo(homeLog) << "refused to open the parcel contact: it is no WhatsApp number or link";
    return false;
}
