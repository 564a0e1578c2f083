#pragma once

#include "wallet/core/SharePlatform.h"

#include <QString>

class ViewController;

// Shares a text on one platform: its app when the desktop can open the app's link,
// else its web share page; WhatsApp has no web page, and texts that are no web link
// go to the share sheet on Facebook. Links open only through UrlOpener.
class ShareHelper {
public:
    static void share(const QString& text, SharePlatform platform, ViewController* from);
    // The text encoded as one query value: everything but letters, digits and "-._~"
    // is percent-encoded, so "&", "=", "+" and "#" cannot end the value.
    static QString encoded(const QString& text);
    static void openShareURL(
        const QString& appPrefix, const QString& webPrefix, const QString& text);
    // The web share prefixes, from the configuration.
    static QString facebookWebPrefix();
    static QString twitterWebPrefix();
    static QString telegramWebPrefix();
};
