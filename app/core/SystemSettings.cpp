/*
 * Converts the system-wide limits, fees and zone positions between JSON and the struct. Both
 * methods list the same sixteen keys, and reading yields either a complete pass over them or no
 * record at all. Values are carried over as given: nothing here checks ranges or converts units.
 */
#include "app/core/SystemSettings.h"

#include "net/JsonReader.h"

std::optional<SystemSettings> SystemSettings::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    SystemSettings out;
    out.id = r.integer64(QStringLiteral("Id"));
    // Whole metres, whereas ArrivedDistanceInMeters below is read as a number that may have a
    // fraction.
    out.cancelationDistanceInMeters = r.integer64(QStringLiteral("CancelationDistanceInMeters"));
    out.airportLongitude = r.number(QStringLiteral("AirportLongitude"));
    out.airportLatitude = r.number(QStringLiteral("AirportLatitude"));
    out.airportRadiusKM = r.number(QStringLiteral("AirportRadiusKM"));
    out.airportAdditionalFees = r.number(QStringLiteral("AirportAdditionalFees"));
    // Key and member differ by a letter: the JSON says "CaptainPounce". Aligning the key with the
    // member would lose the value.
    out.captainBounce = r.number(QStringLiteral("CaptainPounce"));
    out.arrivedDistanceInMeters = r.number(QStringLiteral("ArrivedDistanceInMeters"));
    out.name = r.string(QStringLiteral("Name"));
    out.isZoone = r.boolean(QStringLiteral("IsZoone"));
    out.cancelationMinuteCount = r.integer64(QStringLiteral("CancelationMinuteCount"));
    out.vextaLongitude = r.number(QStringLiteral("VextaLongitude"));
    out.vextaLatitude = r.number(QStringLiteral("VextaLatitude"));
    out.vextaRadiusKM = r.number(QStringLiteral("VextaRadiusKM"));
    // The metre radii are fields of their own, not computed from the KM ones, so a record may hold
    // one without the other or two that disagree.
    out.airportRadiusInMeters = r.number(QStringLiteral("AirportRadiusInMeters"));
    out.vextaRadiusInMeters = r.number(QStringLiteral("VextaRadiusInMeters"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject SystemSettings::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("CancelationDistanceInMeters"), cancelationDistanceInMeters);
    w.put(QStringLiteral("AirportLongitude"), airportLongitude);
    w.put(QStringLiteral("AirportLatitude"), airportLatitude);
    w.put(QStringLiteral("AirportRadiusKM"), airportRadiusKM);
    w.put(QStringLiteral("AirportAdditionalFees"), airportAdditionalFees);
    // Has to be the same key that fromJson() reads, not the member's spelling.
    w.put(QStringLiteral("CaptainPounce"), captainBounce);
    w.put(QStringLiteral("ArrivedDistanceInMeters"), arrivedDistanceInMeters);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("IsZoone"), isZoone);
    w.put(QStringLiteral("CancelationMinuteCount"), cancelationMinuteCount);
    w.put(QStringLiteral("VextaLongitude"), vextaLongitude);
    w.put(QStringLiteral("VextaLatitude"), vextaLatitude);
    w.put(QStringLiteral("VextaRadiusKM"), vextaRadiusKM);
    w.put(QStringLiteral("AirportRadiusInMeters"), airportRadiusInMeters);
    w.put(QStringLiteral("VextaRadiusInMeters"), vextaRadiusInMeters);
    return w.result();
}
