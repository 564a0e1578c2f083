#pragma once

#include "app/core/AnalyticsEvent.h"

#include <QVariantMap>
#include <optional>

// Product events with the current user's properties. Call sites build their own
// properties, merge the user's in, filter and send; the helpers below are those steps.
class AnalyticsManager {
public:
    // Starts the analytics client once at launch: the project token of the
    // configuration ("analyticsToken"), automatic events, a 60-second flush. With no
    // token configured nothing is ever sent.
    static void start();

    // first (empty when absent) with every key of second written over it.
    static QVariantMap mergeProperties(
        const std::optional<QVariantMap>& first, const std::optional<QVariantMap>& second);
    // Keeps the values the analytics service accepts: text, integer, double, float,
    // boolean, date, and lists and maps of those. Anything else (an invalid QVariant
    // standing for an absent value, a record) is dropped with its key.
    static QVariantMap eventProperties(const std::optional<QVariantMap>& properties);
    static bool isAccepted(const QVariant& value);

    // Filters and sends.
    static void track(AnalyticsEvent event, const std::optional<QVariantMap>& properties = {});
    // The common call site: own properties merged with the stored user's (when a user
    // is stored), the user's winning on an equal key unless ownWins.
    static void trackWithUser(
        AnalyticsEvent event, const QVariantMap& own = {}, bool ownWins = false);
    // The stored user's properties; nothing when no user is held.
    static std::optional<QVariantMap> userProperties();
};
