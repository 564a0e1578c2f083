/*
 * Converts the captain's preference flags between JSON and optional booleans, and turns them into
 * the list the profile types describe. The struct keeps three states for a flag: true, false and
 * absent. The list keeps only two, so the flags cannot be rebuilt from it.
 */
#include "rides/core/DriverInstructions.h"

#include "net/JsonReader.h"

std::optional<DriverInstructions> DriverInstructions::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    DriverInstructions out;
    out.haveWifi = r.boolean(QStringLiteral("HaveWifi"));
    out.haveChargeMobile = r.boolean(QStringLiteral("HaveChargeMobile"));
    out.likeSpeaking = r.boolean(QStringLiteral("LikeSpeaking"));
    out.likeMusic = r.boolean(QStringLiteral("LikeMusic"));
    out.haveAirCondition = r.boolean(QStringLiteral("HaveAirCondition"));
    out.deliverPost = r.boolean(QStringLiteral("DeliverPost"));
    out.likePets = r.boolean(QStringLiteral("LikePets"));
    out.likeSmoking = r.boolean(QStringLiteral("LikeSmoking"));
    // One wrongly typed flag discards the whole record, including the flags that were read
    // correctly.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject DriverInstructions::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("HaveWifi"), haveWifi);
    w.put(QStringLiteral("HaveChargeMobile"), haveChargeMobile);
    w.put(QStringLiteral("LikeSpeaking"), likeSpeaking);
    w.put(QStringLiteral("LikeMusic"), likeMusic);
    w.put(QStringLiteral("HaveAirCondition"), haveAirCondition);
    w.put(QStringLiteral("DeliverPost"), deliverPost);
    w.put(QStringLiteral("LikePets"), likePets);
    w.put(QStringLiteral("LikeSmoking"), likeSmoking);
    return w.result();
}

// The order of the entries below is the display order; it is independent of the order of the
// fields and of the JSON keys.
QList<UserPreference> DriverInstructions::userPreferences() const
{
    // Folds absent into false, so no row is dropped: with haveWifi true and likeMusic absent, wifi
    // is active and music is listed as inactive.
    const auto on = [](const std::optional<bool>& flag) { return flag.value_or(false); };
    return {
        { UserPreferenceType::travelBag, on(likePets) },
        { UserPreferenceType::smoke, on(likeSmoking) },
        { UserPreferenceType::music, on(likeMusic) },
        { UserPreferenceType::charger, on(haveChargeMobile) },
        { UserPreferenceType::airCondition, on(haveAirCondition) },
        { UserPreferenceType::speaking, on(likeSpeaking) },
        { UserPreferenceType::delivery, on(deliverPost) },
        { UserPreferenceType::wifi, on(haveWifi) },
    };
}
