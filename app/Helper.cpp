/*
 * Gives screens one static entry point for app-wide operations and keeps no state of its own. Most
 * calls go straight to the class that does the work. The rest add what needs a screen: choosing a
 * delegate for the place pickers, and turning a failed open into an alert on the presenting
 * screen.
 */
#include "app/Helper.h"

#include "app/Coordinator.h"
#include "app/SessionEnd.h"
#include "app/core/DeviceTokenRegistration.h"
#include "app/core/ImageFiles.h"
#include "app/core/Localization.h"
#include "app/core/UrlOpener.h"
#include "maps/core/ChooseLocationFromMapDelegate.h"
#include "maps/core/ReverseGeocoding.h"
#include "net/RequestKey.h"
#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/PlacesClient.h"
#include "platform/mapview/PlaceAutocompleteDelegate.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewController.h"
#include "ui/Alerts.h"
#include "ui/Banner.h"

#include <QPointer>

// ---------------------------------------------------------------- request key

QString Helper::requestKeyValue()
{
    return RequestKey::value();
}

void Helper::requestKey()
{
    RequestKey::compute();
}

void Helper::refreshRequestKey()
{
    RequestKey::refresh();
}

// ---------------------------------------------------------------- session

void Helper::registerDeviceToken()
{
    DeviceTokenRegistration::send();
}

void Helper::sessionTimeout()
{
    SessionEnd::run();
}

// ---------------------------------------------------------------- launch push

LaunchPushResult Helper::parsePushPayload(const QVariantMap& payload)
{
    return PushPayload::parse(payload);
}

// ---------------------------------------------------------------- configuration

std::optional<QString> Helper::infoPlistValue(const QString& key)
{
    // The three key getters below read through here, so an absent entry reaches their callers as
    // an empty optional that has to be tested.
    return AppConfig::current().value(key);
}

std::optional<QString> Helper::mapboxKey()
{
    return infoPlistValue(AppConfig::mapboxKey);
}

std::optional<QString> Helper::directionsKey()
{
    // This reads the mapsKey entry, not googleMapsKey: the two are separate settings and may hold
    // different values.
    return infoPlistValue(AppConfig::mapsKey);
}

std::optional<QString> Helper::googleMapsKey()
{
    return infoPlistValue(AppConfig::googleMapsKey);
}

// ---------------------------------------------------------------- banners and text

void Helper::showMessageOnMain(const QString& title, const QString& body, ToastTheme theme)
{
    // The theme comes last in this method but first in Banner and in showBanner, so take care when
    // swapping one call for the other.
    Banner::showOnMain(theme, title, body);
}

void Helper::showBanner(ToastTheme theme, const QString& title, const QString& body)
{
    Banner::show(theme, title, body);
}

AttributedText Helper::attributedText(const QString& text, const QString& highlight, qreal size)
{
    return AttributedText::highlighted(text, highlight, size);
}

// ---------------------------------------------------------------- places

void Helper::reverseGeocode(Geocoder& geocoder, const Location& location, const QString& locale,
    std::function<void(const std::optional<QString>&, const std::optional<Placemark>&)> completion)
{
    reverseGeocodeAddress(geocoder, location, locale, std::move(completion));
}

void Helper::openMapLocationPicker(const std::optional<Location>& placeMark, LocationType type,
    bool isDetectingCurrentLocation, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    ViewController* visible = navigationController->visibleViewController();
    // The visible screen is asked at run time whether it accepts a chosen point. If it does not,
    // the picker still opens, with a null delegate.
    QObject* delegate = dynamic_cast<ChooseLocationFromMapDelegate*>(visible) ? visible : nullptr;
    Coordinator::openMapLocationPicker(
        placeMark, type, isDetectingCurrentLocation, delegate, navigationController);
}

void Helper::presentPlaceAutocomplete(ViewController* caller)
{
    if (!caller)
        return;
    auto* screen = new PlaceAutocompleteViewController;
    // The screen is fully set up before it is presented, so it appears with its texts and colours
    // in place.
    screen->placeFields = PlacesClient::autocompleteFields;
    screen->primaryTextColor = Qt::black;
    screen->secondaryTextColor = QColor(QStringLiteral("#3DA0D8"));
    screen->placeholderText = L(QStringLiteral("Search"));
    screen->cancelText = L(QStringLiteral("Cancel"));
    screen->noResultsText = L(QStringLiteral("no_places_found"));
    // A caller that does not implement the delegate interface still gets the search screen, but is
    // not set to receive its answer.
    if (dynamic_cast<PlaceAutocompleteDelegate*>(caller))
        screen->delegate = caller;
    screen->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->present(screen, true);
}

// ---------------------------------------------------------------- openers

void Helper::openWhatsApp(const QString& text, ViewController* presenting)
{
    // Opening is tried even without a presenting screen; only the alert depends on one. Outcomes
    // other than notOpened stay silent.
    if (UrlOpener::openWhatsApp(text) == UrlOpener::Outcome::notOpened && presenting)
        showAlert(presenting, L(QStringLiteral("Alert")), L(QStringLiteral("install_whatsapp")));
}

void Helper::openWhatsAppNumber(const QString& number, ViewController* presenting)
{
    if (UrlOpener::openWhatsAppNumber(number) == UrlOpener::Outcome::notOpened && presenting)
        showAlert(presenting, L(QStringLiteral("Alert")), L(QStringLiteral("install_whatsapp")));
}

void Helper::callPhone(const QString& number, ViewController* presenting)
{
    // The call is placed before the screen is checked, so a null presenting screen suppresses the
    // alert and not the call.
    const UrlOpener::Outcome outcome = UrlOpener::callPhone(number);
    if (!presenting || outcome == UrlOpener::Outcome::opened)
        return;
    // Only noCellular gets the SIM message. Every other outcome that is not opened is reported as
    // an invalid number, so a new Outcome value would land there too.
    if (outcome == UrlOpener::Outcome::noCellular)
        presentAlert(presenting, L(QStringLiteral("Alert")), L(QStringLiteral("No SIM Inserted")),
            { AlertAction(L(QStringLiteral("OK")), AlertAction::Style::Destructive) });
    else
        presentAlert(presenting, L(QStringLiteral("Alert")),
            L(QStringLiteral("Invalid phone number")), { AlertAction(L(QStringLiteral("OK"))) });
}

void Helper::sendMail(const QString& address)
{
    UrlOpener::sendMail(address);
}

void Helper::openURLString(const QString& text)
{
    UrlOpener::openURLString(text);
}

void Helper::openAppSettings()
{
    UrlOpener::openAppSettings();
}

void Helper::showPermissionAlert(const QString& message, ViewController* presenting)
{
    // The alert is handed to the main thread and the screen may be deleted before it runs.
    // QPointer then reads as null and nothing is shown, which also covers a null argument. The
    // message is captured by value for the same reason.
    QPointer<ViewController> screen(presenting);
    Dispatch::main([screen, message] {
        if (!screen)
            return;
        presentAlert(screen, L(QStringLiteral("Alert")), message,
            {
                AlertAction(L(QStringLiteral("Settings")), AlertAction::Style::Default,
                    [] { openAppSettings(); }),
                AlertAction(L(QStringLiteral("Cancel")), AlertAction::Style::Cancel),
            });
    });
}

void Helper::openDirectionsInMaps(const QString& name, double latitude, double longitude)
{
    UrlOpener::openDirectionsInMaps(name, latitude, longitude);
}

// Latitude comes before longitude for both ends. All four are plain doubles, so the compiler does
// not notice a swapped pair.
void Helper::openRouteInMaps(
    double startLatitude, double startLongitude, double endLatitude, double endLongitude)
{
    UrlOpener::openRouteInMaps(startLatitude, startLongitude, endLatitude, endLongitude);
}

// ---------------------------------------------------------------- image files

bool Helper::saveImageToCache(const QByteArray& data, const QString& fileName, DirectoryType folder)
{
    return ImageFiles::save(data, fileName, folder);
}

std::optional<QImage> Helper::loadCachedImage(const QString& fileName, DirectoryType folder)
{
    // An empty optional means there is no image to show, so callers need a fallback picture or a
    // fresh download.
    return ImageFiles::load(fileName, folder);
}
