#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// The one place that hands a URL to the desktop. Links from anywhere open only with a
// fixed web, phone or mail scheme (https, http, tel, mailto); anything else opens
// nothing and logs one line without the URL itself, since it may carry personal data.
// Another app's own scheme (WhatsApp, Facebook, Twitter, Telegram, Google Maps) opens
// only through the app-link calls, which the code calls with a link it builds itself
// from that app's fixed prefix, and only where the desktop has a handler for it.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl&)>;
    using SchemeCheck = std::function<bool(const QString& scheme)>;

    // Whether the desktop would take the URL: a valid URL of an allowed scheme.
    static bool canOpen(const QUrl& url);
    // Opens an allowed URL; false when refused or when the desktop failed.
    static bool open(const QUrl& url);

    // Whether url is a link of a known app's scheme whose handler the desktop has.
    static bool canOpenApp(const QUrl& url);
    // Opens such a link; false when refused or when the desktop failed.
    static bool openApp(const QUrl& url);

    // --- the app's openers, each with a link it builds from a fixed prefix
    // What an opener did, for the screen that tells the user.
    enum class Outcome { opened, notOpened, noNumber, noCellular };

    // The text when it forms a link that can be opened; otherwise openWhatsAppNumber.
    static Outcome openWhatsApp(const QString& text);
    // WhatsApp's click-to-chat link for the number: noNumber for a text that is no
    // number (nothing opens), notOpened when the link did not open.
    static Outcome openWhatsAppNumber(const QString& number);
    // Dials the number: noCellular when the device cannot place calls, notOpened when
    // the number forms no dialling address or it did not open.
    static Outcome callPhone(const QString& number);
    // "mailto:" with one plain address; nothing for anything else.
    static void sendMail(const QString& address);
    // The text as a link, when it forms one that can be opened.
    static void openURLString(const QString& text);
    // The desktop has no settings page per app: nothing opens.
    static void openAppSettings();
    // Driving directions to the point, in the system maps' web form.
    static void openDirectionsInMaps(const QString& name, double latitude, double longitude);
    // A driving route in Google Maps when the desktop has it, else the system maps' web form.
    static void openRouteInMaps(
        double startLatitude, double startLongitude, double endLatitude, double endLongitude);

    // WhatsApp's click-to-chat link for a number of digits (blanks and one leading
    // "+" allowed); nothing for anything else.
    static std::optional<QUrl> whatsAppUrl(const QString& number);
    // The dialling address of a written number ("tel:" and its digits); none when it
    // holds anything but digits, a leading "+", blanks and visual separators.
    static std::optional<QUrl> phoneURL(const QString& number);

    // Replaces the desktop (QDesktopServices) with handler; an empty one restores it.
    static void setHandler(Handler handler);
    // Replaces the desktop's look-up of a scheme's handler; an empty one restores it.
    static void setSchemeCheck(SchemeCheck check);
    // Whether the device can place calls (a cellular provider with a country code);
    // without a check it can.
    static void setCellularCheck(std::function<bool()> check);
};
