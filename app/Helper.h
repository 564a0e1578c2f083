#pragma once

#include "maps/core/LocationType.h"
#include "net/DirectoryType.h"
#include "platform/Geocoder.h"
#include "trips/core/TripModel.h"
#include "ui/Toast.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class NavigationController;
class ViewController;

// The reservation part of a launch push.
struct LaunchPushReservation {
    bool isPassenger = false;
    std::optional<qint64> reservationId;
    std::optional<QString> driverName;
    std::optional<QString> driverImage;
    std::optional<qint64> tripTypeId;
    std::optional<double> tripCost;
    std::optional<double> couponValue;

    bool operator==(const LaunchPushReservation&) const = default;
};

// What the push that launched the app says: the trip mapped from the one-key record
// {"Id": n}, the reservation and the type code.
struct LaunchPushResult {
    std::optional<TripModel> trip;
    std::optional<LaunchPushReservation> reservation;
    std::optional<qint64> notificationType;
};

// A text with one highlighted range (brand colour, bold); no range when the
// highlight does not occur.
struct AttributedText {
    QString text;
    qsizetype highlightStart = -1;
    qsizetype highlightLength = 0;
    QColor highlightColor;
    QFont highlightFont;

    bool hasHighlight() const { return highlightStart >= 0; }
    // Rich text for a QLabel: the highlight in a styled span that does not wrap, the rest
    // escaped.
    QString toHtml() const;
};

// App-wide operations that belong to no screen. The only shared value is the
// current request key.
class Helper {
public:
    // --- request key ("tavro-key" header)
    // The current key: empty until the first computation succeeds.
    static QString requestKeyValue();
    // MD5 of the key followed by the milliseconds of the UTC midnight that starts
    // now's day, as 32 lower-case hex digits; nothing without a key or a valid time.
    static std::optional<QString> requestKeyFor(const QString& apiKey, const QDateTime& now);
    // Computes the key for this moment and replaces the current one in one step; an
    // absent "API_KEY" keeps the old key.
    static void requestKey();
    // requestKey on the shared thread pool.
    static void refreshRequestKey();

    // Installs the hooks through which server communication reaches the shell:
    // session end, request key, key refresh and translation.
    static void installNetHooks();

    // --- session
    // Sends "AppDeviceToken" to the server; on success stores it as "DeviceToken".
    static void registerDeviceToken();
    // Ends the session unless the login screen is on top: login root, the
    // "Session_Timeout" event, logout.
    static void sessionTimeout();

    // --- launch push
    static LaunchPushResult parsePushPayload(const QVariantMap& payload);
    // A whole number given as a JSON number or as decimal text with an optional sign.
    static std::optional<qint64> integerValue(const QVariant& value);

    // --- configuration
    static std::optional<QString> infoPlistValue(const QString& key);
    static std::optional<QString> mapboxKey();
    static std::optional<QString> directionsKey();
    static std::optional<QString> googleMapsKey();

    // --- banners and text
    static void showMessageOnMain(const QString& title, const QString& body, ToastTheme theme);
    static void showBanner(ToastTheme theme, const QString& title, const QString& body);
    static AttributedText attributedText(const QString& text, const QString& highlight, qreal size);

    // --- reverse geocoding
    // The first placemark's "FormattedAddressLines" joined with ", " ("" when that
    // entry is missing or not a list of texts) and the placemark; with no placemark,
    // neither. The completion runs on the main thread.
    static void reverseGeocode(Geocoder& geocoder, const Location& location, const QString& locale,
        std::function<void(
            const std::optional<QString>& text, const std::optional<Placemark>& placemark)>
            completion);
    static QString formattedAddress(const Placemark& placemark);

    // Pushes the map point picker (brand status colour) for one trip end; the visible
    // screen becomes its delegate when it takes a chosen point. Nothing without a
    // navigation controller.
    static void openMapLocationPicker(const std::optional<Location>& placeMark, LocationType type,
        bool isDetectingCurrentLocation, NavigationController* navigationController);

    // Presents the places service's ready-made search screen on the caller, which is
    // its delegate when it answers it.
    static void presentPlaceAutocomplete(ViewController* caller);

    // --- openers
    static void openWhatsApp(const QString& text, ViewController* presenting);
    static void openWhatsAppNumber(const QString& number, ViewController* presenting);
    static void callPhone(const QString& number, ViewController* presenting);
    // The dialling address of a written number ("tel:" and its digits); none when it
    // holds anything but digits, a leading "+", blanks and visual separators.
    static std::optional<QUrl> phoneURL(const QString& number);
    static void sendMail(const QString& address);
    static void openURLString(const QString& text);
    static void openAppSettings();
    static void showPermissionAlert(const QString& message, ViewController* presenting);
    static void openDirectionsInMaps(const QString& name, double latitude, double longitude);
    static void openRouteInMaps(
        double startLatitude, double startLongitude, double endLatitude, double endLongitude);
    // WhatsApp's click-to-chat link for a number of digits (blanks and one leading
    // "+" allowed); nothing for anything else.
    static std::optional<QUrl> whatsAppUrl(const QString& number);

    // --- image files
    static bool saveImageToCache(
        const QByteArray& data, const QString& fileName, DirectoryType folder);
    static std::optional<QImage> loadCachedImage(const QString& fileName, DirectoryType folder);

    // --- collaborators, installed at start (tests install their own)
    // Makes the login screen the window root.
    static void setLoginRootInstaller(std::function<void()> installer);
    // Tells whether a screen is the login screen.
    static void setLoginScreenMatcher(std::function<bool(const ViewController*)> matcher);
    // Whether the device can place calls (a cellular provider with a country code).
    static void setCellularCheck(std::function<bool()> check);
};
