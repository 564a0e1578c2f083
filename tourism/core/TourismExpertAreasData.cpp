#include "tourism/core/TourismExpertAreasData.h"

#include "app/core/LocalizedName.h"
#include "net/JsonReader.h"

std::optional<TourismExpertAreasData> TourismExpertAreasData::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TourismExpertAreasData out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.touristAreaId = r.integer64(QStringLiteral("TouristAreaId"));
    out.tourismExpertId = r.integer64(QStringLiteral("TourismExpertId"));
    out.tourismProgram = r.string(QStringLiteral("TourismProgram"));
    out.touristAreaNameEN = r.string(QStringLiteral("TouristAreaName"));
    out.touristAreaNameLT = r.string(QStringLiteral("TouristAreaNameLT"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TourismExpertAreasData::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("TouristAreaId"), touristAreaId);
    w.put(QStringLiteral("TourismExpertId"), tourismExpertId);
    w.put(QStringLiteral("TourismProgram"), tourismProgram);
    w.put(QStringLiteral("TouristAreaName"), touristAreaNameEN);
    w.put(QStringLiteral("TouristAreaNameLT"), touristAreaNameLT);
    return w.result();
}

QString TourismExpertAreasData::name() const
{
    return localizedName(touristAreaNameEN, touristAreaNameLT);
}
