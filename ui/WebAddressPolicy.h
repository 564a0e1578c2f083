#pragma once

#include <QUrl>

// Which addresses the shared views fetch or open: https anywhere, http only on the
// loopback host (the local server). Anything else, or a malformed address, is refused
// with one log line naming the scheme only, since the address may carry personal data.
class WebAddressPolicy {
public:
    // what names the use in the log line ("PDF", "advertisement link").
    static bool allows(const QUrl& url, const char* what);
};
