/*
 * Converts a trip's captain between the server's JSON object and a struct of optionals, and
 * derives a phone string and an analytics map from it. Reading goes through one JsonReader whose
 * state decides at the end whether the record exists at all. The two coordinates are held as float
 * but pass through the JSON helpers as double, so they are converted on the way in and on the way
 * out.
 */
#include "trips/core/TripDriverModel.h"

#include "net/JsonReader.h"

namespace {
// Narrows to float precision and keeps an absent value absent. Digits beyond that are lost: 0.1 is
// held as about 0.1000000015.
std::optional<float> single(const std::optional<double>& v)
{
    return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}

// Widens for writing. The step itself is exact, but it does not bring back what single dropped, so
// a coordinate read and written again can differ from the server's in its last digits.
std::optional<double> widened(const std::optional<float>& v)
{
    return v ? std::optional<double>(*v) : std::nullopt;
}

// Maps an absent value to an invalid QVariant, which keeps its key in the analytics map instead of
// dropping it.
template <typename T> QVariant optional(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}
} // namespace

// Fills a local record key by key and tests the reader once after the last read, so a new field
// must be read above that test to be covered by it.
std::optional<TripDriverModel> TripDriverModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripDriverModel out;
    out.totalRate = r.number(QStringLiteral("TotalRate"));
    out.identityCardPhoto = r.string(QStringLiteral("IdentityCardPhoto"));
    out.identityNumber = r.string(QStringLiteral("IdentityNumber"));
    out.currentLongitude = single(r.number(QStringLiteral("CurrentLongitude")));
    out.phoneNumber = r.string(QStringLiteral("PhoneNumber"));
    out.phoneKey = r.string(QStringLiteral("PhoneKey"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.likeMusic = r.boolean(QStringLiteral("LikeMusic"));
    out.haveAirCondition = r.boolean(QStringLiteral("HaveAirCondition"));
    out.haveWifi = r.boolean(QStringLiteral("HaveWifi"));
    out.haveChargeMobile = r.boolean(QStringLiteral("HaveChargeMobile"));
    out.email = r.string(QStringLiteral("Email"));
    out.currentLatitude = single(r.number(QStringLiteral("CurrentLatitude")));
    out.likeSmoking = r.boolean(QStringLiteral("LikeSmoking"));
    out.likePets = r.boolean(QStringLiteral("LikePets"));
    out.profilePhoto = r.string(QStringLiteral("ProfilePhoto"));
    out.likeSpeaking = r.boolean(QStringLiteral("LikeSpeaking"));
    out.deliverPost = r.boolean(QStringLiteral("DeliverPost"));
    out.totalCount = r.integer64(QStringLiteral("TotalCount"));
    out.name = r.string(QStringLiteral("Name"));
    out.identityNumberVerified = r.boolean(QStringLiteral("IdentityNumberVerified"));
    out.verified = r.boolean(QStringLiteral("Verified"));
    out.emailVerified = r.boolean(QStringLiteral("EmailVerified"));
    out.identityId = r.string(QStringLiteral("IdentityId"));
    // A failed reader discards the whole record, including the fields already read.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Uses the same keys as fromJson; a key changed in one must change in the other, or the field is
// lost on a round trip.
QJsonObject TripDriverModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("TotalRate"), totalRate);
    w.put(QStringLiteral("IdentityCardPhoto"), identityCardPhoto);
    w.put(QStringLiteral("IdentityNumber"), identityNumber);
    w.put(QStringLiteral("CurrentLongitude"), widened(currentLongitude));
    w.put(QStringLiteral("PhoneNumber"), phoneNumber);
    w.put(QStringLiteral("PhoneKey"), phoneKey);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("LikeMusic"), likeMusic);
    w.put(QStringLiteral("HaveAirCondition"), haveAirCondition);
    w.put(QStringLiteral("HaveWifi"), haveWifi);
    w.put(QStringLiteral("HaveChargeMobile"), haveChargeMobile);
    w.put(QStringLiteral("Email"), email);
    w.put(QStringLiteral("CurrentLatitude"), widened(currentLatitude));
    w.put(QStringLiteral("LikeSmoking"), likeSmoking);
    w.put(QStringLiteral("LikePets"), likePets);
    w.put(QStringLiteral("ProfilePhoto"), profilePhoto);
    w.put(QStringLiteral("LikeSpeaking"), likeSpeaking);
    w.put(QStringLiteral("DeliverPost"), deliverPost);
    w.put(QStringLiteral("TotalCount"), totalCount);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("IdentityNumberVerified"), identityNumberVerified);
    w.put(QStringLiteral("Verified"), verified);
    w.put(QStringLiteral("EmailVerified"), emailVerified);
    w.put(QStringLiteral("IdentityId"), identityId);
    return w.result();
}

QString TripDriverModel::fullPhoneNumber() const
{
    // A key of "+1" and a number of "5550100" give "+1 5550100"; with both absent the result is a
    // single space, so isEmpty() cannot tell that there is no phone.
    return phoneKey.value_or(QString()) + u' ' + phoneNumber.value_or(QString());
}

QVariantMap TripDriverModel::analyticsProperties() const
{
    return {
        { QStringLiteral("DriverId"), optional(id) },
        { QStringLiteral("DriverName"), optional(name) },
        { QStringLiteral("DriverEmail"), optional(email) },
        { QStringLiteral("DriverPhoneKey"), optional(phoneKey) },
        { QStringLiteral("DriverPhone"), optional(phoneNumber) },
    };
}
