#pragma once

#include <QString>
#include <QUrl>
#include <functional>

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

    // Replaces the desktop (QDesktopServices) with handler; an empty one restores it.
    static void setHandler(Handler handler);
    // Replaces the desktop's look-up of a scheme's handler; an empty one restores it.
    static void setSchemeCheck(SchemeCheck check);
};
