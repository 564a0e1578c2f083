#pragma once

#include <QUrl>
#include <functional>

// The one place that hands a URL to the desktop. Only fixed schemes are opened
// (https, http, tel, mailto); anything else opens nothing and logs one line without
// the URL itself, since it may carry personal data.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl&)>;

    // Whether the desktop would take the URL: a valid URL of an allowed scheme.
    static bool canOpen(const QUrl& url);
    // Opens an allowed URL; false when refused or when the desktop failed.
    static bool open(const QUrl& url);

    // Replaces the desktop (QDesktopServices) with handler; an empty one restores it.
    static void setHandler(Handler handler);
};
