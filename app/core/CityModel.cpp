/*
 * Converts a city to and from JSON and hashes it for Qt's hash containers.
 */
#include "app/core/CityModel.h"

#include "net/JsonReader.h"

std::optional<CityModel> CityModel::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    CityModel out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.name = r.string(QStringLiteral("Name"));
    out.countryId = r.integer64(QStringLiteral("CountryId"));
    out.id = r.integer64(QStringLiteral("Id"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CityModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("CountryId"), countryId);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}

size_t qHash(const CityModel& city, size_t seed)
{
    // Each has_value() keeps an absent field apart from an empty name or a zero id, as operator==
    // does. isChecked counts in both, so a city ticked after a copy went into a set no longer
    // matches that copy.
    return qHashMulti(seed, city.nameLT.value_or(QString()), city.nameLT.has_value(),
        city.name.value_or(QString()), city.name.has_value(), city.countryId.value_or(0),
        city.countryId.has_value(), city.id.value_or(0), city.id.has_value(), city.isChecked);
}
