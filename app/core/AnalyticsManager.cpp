/*
 * Prepares product events and hands them to the shared analytics client, which start() supplies
 * with its token and settings. trackWithUser merges the caller's properties with the stored
 * user's, and track filters the result and sends it. The filter rests on the recursive accepted(),
 * which both judges a value and brings it to the form that is sent.
 */
#include "app/core/AnalyticsManager.h"

#include "auth/core/AppUser.h"
#include "platform/AppConfig.h"
#include "platform/ProductAnalytics.h"

#include <QDate>
#include <QDateTime>
#include <limits>

namespace {
constexpr int flushIntervalSeconds = 60;

// Returns the value in the form to send, or nothing when it can't be sent. One refused element
// refuses the list or map around it: an invalid value inside a map stored under "x" costs the
// whole of "x", whereas at the top level eventProperties drops just that key.
std::optional<QVariant> accepted(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return QVariant(value.toLongLong());
    case QMetaType::ULongLong:
        // An unsigned value above the qint64 maximum would change in the conversion below, so it
        // is refused instead of being sent as another number.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QVariant(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::QDateTime:
        return value;
    case QMetaType::QDate:
        // A date without a time becomes midnight UTC, so the same day gives the same instant
        // whatever the device's time zone.
        return QVariant(value.toDate().startOfDay(Qt::UTC));
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList out;
        for (const QVariant& item : value.toList()) {
            std::optional<QVariant> v = accepted(item);
            if (!v)
                return std::nullopt;
            out.append(*v);
        }
        return QVariant(out);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap out;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            std::optional<QVariant> v = accepted(it.value());
            if (!v)
                return std::nullopt;
            out.insert(it.key(), *v);
        }
        return QVariant(out);
    }
    default:
        return std::nullopt;
    }
}
} // namespace

void AnalyticsManager::start()
{
    ProductAnalytics::mainInstance().initialize(
        AppConfig::current().valueOr(AppConfig::analyticsToken), true, flushIntervalSeconds);
}

QVariantMap AnalyticsManager::mergeProperties(
    const std::optional<QVariantMap>& first, const std::optional<QVariantMap>& second)
{
    QVariantMap out = first.value_or(QVariantMap());
    // Inserting a whole map overwrites keys held by both: {a: 1, b: 2} with {b: 3} gives {a: 1, b:
    // 3}.
    if (second)
        out.insert(*second);
    return out;
}

QVariantMap AnalyticsManager::eventProperties(const std::optional<QVariantMap>& properties)
{
    QVariantMap out;
    if (!properties)
        return out;
    for (auto it = properties->cbegin(); it != properties->cend(); ++it) {
        if (std::optional<QVariant> v = accepted(it.value()))
            out.insert(it.key(), *v);
    }
    return out;
}

bool AnalyticsManager::isAccepted(const QVariant& value)
{
    return accepted(value).has_value();
}

void AnalyticsManager::track(AnalyticsEvent event, const std::optional<QVariantMap>& properties)
{
    ProductAnalytics::mainInstance().track(analyticsEventName(event), eventProperties(properties));
}

void AnalyticsManager::trackWithUser(AnalyticsEvent event, const QVariantMap& own, bool ownWins)
{
    const std::optional<QVariantMap> user = userProperties();
    if (!user) {
        track(event, own);
        return;
    }
    // The second argument of mergeProperties wins on an equal key, so the order of the arguments
    // is what carries out ownWins.
    track(event, ownWins ? mergeProperties(user, own) : mergeProperties(own, user));
}

std::optional<QVariantMap> AnalyticsManager::userProperties()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    if (!user)
        return std::nullopt;
    return user->toDictionary();
}
