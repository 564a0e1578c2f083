#pragma once

#include "app/core/PushPayload.h"
#include "maps/core/LocationType.h"
#include "net/DirectoryType.h"
#include "platform/Geocoder.h"
#include "ui/AttributedText.h"
#include "ui/Toast.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

class NavigationController;
class ViewController;

// The app-wide operations under the names screens call them by. Each duty has its own
// home (request key: RequestKey; sign-in: DeviceTokenRegistration and SessionEnd; push:
// PushPayload; configuration: AppConfig; banners and text: Banner and AttributedText;
// geocoding: ReverseGeocoding; openers: UrlOpener; image files: ImageFiles); what is
// left here is what tells the user on a screen: the openers' alerts, the permission
// alert and the place pickers.
class Helper {
public:
    // --- request key ("tavro-key" header)
    static QString requestKeyValue();
    static void requestKey();
    static void refreshRequestKey();

    // --- session
    static void registerDeviceToken();
    static void sessionTimeout();

    // --- launch push
    static LaunchPushResult parsePushPayload(const QVariantMap& payload);

    // --- configuration (a missing or empty value is absent)
    static std::optional<QString> infoPlistValue(const QString& key);
    static std::optional<QString> mapboxKey();
    static std::optional<QString> directionsKey();
    static std::optional<QString> googleMapsKey();

    // --- banners and text
    static void showMessageOnMain(const QString& title, const QString& body, ToastTheme theme);
    static void showBanner(ToastTheme theme, const QString& title, const QString& body);
    static AttributedText attributedText(const QString& text, const QString& highlight, qreal size);

    // --- reverse geocoding
    static void reverseGeocode(Geocoder& geocoder, const Location& location, const QString& locale,
        std::function<void(
            const std::optional<QString>& text, const std::optional<Placemark>& placemark)>
            completion);

    // Pushes the map point picker (brand status colour) for one trip end; the visible
    // screen becomes its delegate when it takes a chosen point. Nothing without a
    // navigation controller.
    static void openMapLocationPicker(const std::optional<Location>& placeMark, LocationType type,
        bool isDetectingCurrentLocation, NavigationController* navigationController);

    // Presents the places service's ready-made search screen on the caller, which is
    // its delegate when it answers it.
    static void presentPlaceAutocomplete(ViewController* caller);

    // --- openers; a link that does not open tells the presenting screen, when given
    static void openWhatsApp(const QString& text, ViewController* presenting);
    static void openWhatsAppNumber(const QString& number, ViewController* presenting);
    static void callPhone(const QString& number, ViewController* presenting);
    static void sendMail(const QString& address);
    static void openURLString(const QString& text);
    static void openAppSettings();
    static void showPermissionAlert(const QString& message, ViewController* presenting);
    static void openDirectionsInMaps(const QString& name, double latitude, double longitude);
    static void openRouteInMaps(
        double startLatitude, double startLongitude, double endLatitude, double endLongitude);

    // --- image files
    static bool saveImageToCache(
        const QByteArray& data, const QString& fileName, DirectoryType folder);
    static std::optional<QImage> loadCachedImage(const QString& fileName, DirectoryType folder);
};
