#pragma once

#include <QString>
#include <functional>

// The calls that server communication makes into the app shell. net/ never links
// the shell: the app installs these once at start, before the first request, and
// every member falls back to a harmless default until then (tests install their own).
//
// - sessionTimeout: ends the session (a 401 reply, or a second rejected request key
//   in a row). Default: nothing.
// - requestKeyValue: the current request key for the "tavro-key" header, 32 lower-case
//   hex digits, or the empty text until the first key has been computed. It is read
//   once per request, from the thread that builds the request, and must hand back one
//   whole value. Default: the empty text.
// - refreshRequestKey: starts computing the request key again in the background (the
//   server rejected the current one). Default: nothing.
// - translate: looks up a localization key in the current language; a key without an
//   entry comes back unchanged. Default: identity.
// - translateCount: the same for a text that takes a count: the form for the count with
//   "%n" replaced by it. Default: the key with "%n" replaced by the count.
// - apiOrigin: the server's scheme and host (no trailing slash). Default: the
//   "apiOrigin" configuration value; the environment manager may wrap it.
struct NetHooks {
    std::function<void()> sessionTimeout;
    std::function<QString()> requestKeyValue;
    std::function<void()> refreshRequestKey;
    std::function<QString(const QString&)> translate;
    std::function<QString(const QString&, qint64)> translateCount;
    std::function<QString()> apiOrigin;

    static const NetHooks& current();
    // Replaces every hook at once; members left empty take their defaults.
    static void install(NetHooks hooks);

    // The calls the rest of net/ makes, defaults applied.
    static void runSessionTimeout();
    static QString requestKey();
    static void runRefreshRequestKey();
    static QString tr(const QString& key);
    static QString trPlural(const QString& key, qint64 count);
    static QString origin();
};
