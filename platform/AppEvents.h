#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <atomic>

// The advertising-attribution (app events) SDK. On the desktop nothing is sent: the
// layer keeps the switches the app sets and the links handed to it.
class AppEvents {
public:
    static AppEvents& shared();

    // Start with the application's launch options.
    void activate(const QVariantMap& launchOptions);
    bool isActivated() const { return activated; }

    void setAutoLogAppEventsEnabled(bool enabled);
    bool autoLogAppEventsEnabled() const { return autoLog; }
    void setAdvertiserIDCollectionEnabled(bool enabled);
    bool advertiserIDCollectionEnabled() const { return advertiserId; }

    // The SDK's open-URL entry; it claims no link of ours.
    bool open(const QUrl& url, const QString& sourceApplication, const QVariant& annotation);
    QUrl lastOpenedUrl() const { return lastUrl; }

    void reset();

private:
    std::atomic<bool> activated = false;
    std::atomic<bool> autoLog = false;
    std::atomic<bool> advertiserId = false;
    QUrl lastUrl;
};
