/*
 * Turns an app link into a TripDetailsLink or a CreateTripLink and opens the matching screen. The
 * parsing half is static and keeps no state: the last path segment picks the kind of link, and the
 * query supplies its values through the strict number parsers. The acting half starts at handle,
 * which branches on whether a user is logged in. Without a login the link is kept in
 * LaunchState::pendingDeepLink; a details link then signs in through verify, which ends in
 * verified or verificationFailed, while a create-trip link goes to the login screen.
 */
#include "app/DeepLinkingHandler.h"

#include "app/AppDelegate.h"
#include "app/Coordinator.h"
#include "app/Helper.h"
#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "platform/Dispatch.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "ui/Localization.h"
#include "ui/Toast.h"
#include "ui/ViewControllerExtensions.h"

#include <QStringList>
#include <charconv>
#include <cmath>

namespace {

// The limit is inclusive and applies to both signs: with 90, the texts "90" and "-90" pass and
// "90.5" gives nothing. Callers pass 90 for latitudes and 180 for longitudes.
std::optional<double> coordinate(const QUrl& url, const QString& name, double limit)
{
    const std::optional<QString> text = DeepLinkingHandler::queryValue(url, name);
    const std::optional<double> value
        = text ? DeepLinkingHandler::parseDecimal(*text) : std::nullopt;
    if (!value || std::fabs(*value) > limit)
        return std::nullopt;
    return value;
}

// Both numbers are required: tripId=12&deepLinkCode=7 gives the link {12, 7}, while
// deepLinkCode=7a drops the whole link rather than opening the trip without a code.
std::optional<DeepLinkingType> detailsLink(const QUrl& url)
{
    const std::optional<QString> tripText
        = DeepLinkingHandler::queryValue(url, QStringLiteral("tripId"));
    const std::optional<QString> codeText
        = DeepLinkingHandler::queryValue(url, QStringLiteral("deepLinkCode"));
    const std::optional<qint64> tripId
        = tripText ? DeepLinkingHandler::parseInteger(*tripText) : std::nullopt;
    const std::optional<qint64> code
        = codeText ? DeepLinkingHandler::parseInteger(*codeText) : std::nullopt;
    if (!tripId || !code)
        return std::nullopt;
    return TripDetailsLink { *tripId, *code };
}

std::optional<DeepLinkingType> createTripLink(const QUrl& url)
{
    const std::optional<double> sourceLat = coordinate(url, QStringLiteral("sourceLat"), 90);
    const std::optional<double> sourceLang = coordinate(url, QStringLiteral("sourceLang"), 180);
    const std::optional<double> destinationLat
        = coordinate(url, QStringLiteral("destinationLat"), 90);
    const std::optional<double> destinationLang
        = coordinate(url, QStringLiteral("destinationLang"), 180);
    // All four coordinates must be present and in range, because a trip with one end missing
    // cannot be prefilled. The captions and consumer values below are optional and never reject
    // the link.
    if (!sourceLat || !sourceLang || !destinationLat || !destinationLang)
        return std::nullopt;
    PrivateTripModel trip;
    trip.sourceLat = *sourceLat;
    trip.sourceLang = *sourceLang;
    trip.destinationLat = *destinationLat;
    trip.destinationLang = *destinationLang;
    trip.destinationCaption
        = DeepLinkingHandler::queryValue(url, QStringLiteral("destinationCaption"))
              .value_or(QString());
    trip.sourceCaption
        = DeepLinkingHandler::queryValue(url, QStringLiteral("sourceCaption")).value_or(QString());
    // Query names are compared with their case, so the capital C here and in ConsumerReference is
    // part of the link format, unlike the names above.
    const std::optional<QString> consumer
        = DeepLinkingHandler::queryValue(url, QStringLiteral("ConsumerId"));
    const std::optional<qint64> consumerId
        = consumer ? DeepLinkingHandler::parseInteger(*consumer) : std::nullopt;
    // A missing ConsumerId and one that is not an integer end the same way: "7" gives 7, while "x"
    // or no item gives 2.
    trip.consumerId = consumerId.value_or(2);
    trip.consumerReference
        = DeepLinkingHandler::queryValue(url, QStringLiteral("ConsumerReference"));
    return CreateTripLink { trip };
}

// The result is null when there is no top screen or when that screen is not inside a navigation
// controller, so callers have to test it.
NavigationController* topNavigationController()
{
    ViewController* top = ViewControllerExtensions::keyWindowTopMostViewController();
    return top ? top->navigationController() : nullptr;
}

} // namespace

DeepLinkingHandler& DeepLinkingHandler::shared()
{
    // Built on the first call and not deleted, so the object can serve as the context of requests
    // and queued work until the process ends.
    static DeepLinkingHandler* instance = new DeepLinkingHandler();
    return *instance;
}

std::optional<DeepLinkingType> DeepLinkingHandler::parse(const QUrl& url)
{
    // Skipping empty parts makes a trailing slash harmless: "/en/details/" splits into "en" and
    // "details", and the last one decides.
    const QStringList segments
        = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString last = segments.isEmpty() ? QString() : segments.last();
    // Path names match in any case. An empty path leaves an empty name, which matches neither kind
    // and falls through to no link.
    if (last.compare(detailsPath, Qt::CaseInsensitive) == 0)
        return detailsLink(url);
    if (last.compare(createTripPath, Qt::CaseInsensitive) == 0)
        return createTripLink(url);
    return std::nullopt;
}

std::optional<QString> DeepLinkingHandler::queryValue(const QUrl& url, const QString& name)
{
    const QUrl components(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!components.isValid() || !components.hasQuery())
        return std::nullopt;
    // The query stays encoded until it has been split, so an escaped separator inside a value
    // survives: destinationCaption=A%26B comes out as "A&B" instead of being cut at the ampersand.
    const QString query = components.query(QUrl::FullyEncoded);
    for (const QString& item : query.split(QLatin1Char('&'))) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // Without an equals sign the index is -1, and left(-1) returns the whole item, so a bare
        // name can still match here.
        const QString itemName = QUrl::fromPercentEncoding(item.left(equals).toUtf8());
        if (itemName != name)
            continue;
        // The first matching name settles the search: a bare "tripId" gives nothing even if
        // "tripId=5" follows. "tripId=" is different and gives an empty string.
        if (equals < 0)
            return std::nullopt;
        // Only the first equals sign splits, so a value may contain more of them. Percent decoding
        // leaves a plus as a plus, not a blank.
        return QUrl::fromPercentEncoding(item.mid(equals + 1).toUtf8());
    }
    return std::nullopt;
}

std::optional<qint64> DeepLinkingHandler::parseInteger(const QString& text)
{
    // Characters outside Latin-1 are either dropped, which the size comparison catches, or
    // replaced by a question mark, which the digit check refuses.
    const QByteArray bytes = text.toLatin1();
    if (text.isEmpty() || bytes.size() != text.size())
        return std::nullopt;
    qsizetype start = (bytes[0] == '+' || bytes[0] == '-') ? 1 : 0;
    if (start == bytes.size())
        return std::nullopt;
    for (qsizetype i = start; i < bytes.size(); ++i) {
        if (bytes[i] < '0' || bytes[i] > '9')
            return std::nullopt;
    }
    // from_chars takes a minus but not a plus.
    const char* first = bytes.constData() + (bytes[0] == '+' ? 1 : 0);
    const char* last = bytes.constData() + bytes.size();
    qint64 value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    // Overflow arrives as an error code: 9223372036854775807 is accepted, and one more gives
    // nothing.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<double> DeepLinkingHandler::parseDecimal(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    if (text.isEmpty() || bytes.size() != text.size())
        return std::nullopt;
    // Only the plain decimal alphabet: no blanks, no "inf" or "nan", no hexadecimal.
    for (char c : bytes) {
        const bool allowed
            = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;
    }
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // from_chars refuses a leading plus, so it is skipped by hand. The sign check after it matters
    // because "+-5" would otherwise be read as -5.
    if (*first == '+') {
        ++first;
        if (first == last || *first == '+' || *first == '-')
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // Each test stops a different input: "1e999" is out of range and sets the error, while "1.2.3"
    // stops at the second point and leaves end short of last.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void DeepLinkingHandler::handle(const DeepLinkingType& link)
{
    // Set before the login test, so the login and verification paths also run in passenger mode.
    AppUser::shared().setUserType(UserType::passenger);
    if (AppUser::shared().isLogin()) {
        // For a logged-in user the link is opened now or not at all: without a navigation
        // controller it is not stored as pending.
        NavigationController* navigation = topNavigationController();
        if (!navigation)
            return;
        if (const auto* details = std::get_if<TripDetailsLink>(&link))
            Coordinator::openTripDetails(details->tripId, navigation);
        else
            Coordinator::openRequestUberTrip(std::get<CreateTripLink>(link).trip, navigation);
        return;
    }
    // Stored before sign-in starts, so the link is already in place when the login or home root is
    // installed.
    LaunchState::pendingDeepLink = link;
    if (const auto* details = std::get_if<TripDetailsLink>(&link))
        verify(*details);
    else
        Coordinator::setLoginRoot();
}

// The trip id travels under the name RequestId. A reply goes to verified, even when it holds no
// user, and an error goes to verificationFailed.
void DeepLinkingHandler::verify(const TripDetailsLink& link)
{
    const Parameters params {
        { QStringLiteral("RequestId"), link.tripId },
        { QStringLiteral("DeeplinkCode"), link.deepLinkCode },
    };
    requestModel<UserModel>(
        UserRoutes::VerifyDeeplinkCode(params), this,
        [this](const AnyModel& reply) { verified(reply.as<UserModel>()); },
        [this](const CustomAPIError& error) { verificationFailed(error); });
}

void DeepLinkingHandler::verified(const std::optional<UserModel>& user)
{
    // An absent enabled flag counts as false, so only a user explicitly marked as enabled is
    // signed in.
    if (user && user->enabled.value_or(false)) {
        // The user data goes in first, so the token registration and the home screen start with
        // the new user in place.
        AppUser::shared().setUserData(user);
        Helper::registerDeviceToken();
        Coordinator::setHomeRoot();
        return;
    }
    Coordinator::setLoginRoot();
}

void DeepLinkingHandler::verificationFailed(const CustomAPIError& error)
{
    Window* window = Window::keyWindow();
    if (window && window->rootViewController()) {
        // The text is copied out because the queued lambda may run after the error reference has
        // ended. The toast needs a window with a root screen; the login root is set with or
        // without it.
        const QString message = error.message();
        Dispatch::main(
            [message] { showToast(ToastTheme::error, L(QStringLiteral("Error")), message); }, this);
    }
    Coordinator::setLoginRoot();
}
