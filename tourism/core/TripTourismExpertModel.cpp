#include "tourism/core/TripTourismExpertModel.h"

#include "net/JsonReader.h"

std::optional<TripTourismExpertModel> TripTourismExpertModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripTourismExpertModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    out.tourismExpertLanguagesData
        = r.list<TourismExpertLanguageData>(QStringLiteral("TourismExpertLanguagesData"));
    out.isRequestAccepted = r.boolean(QStringLiteral("IsRequestAccepted"));
    out.guideLicence = r.string(QStringLiteral("GuideLicence"));
    out.bio = r.string(QStringLiteral("Bio"));
    out.isActive = r.boolean(QStringLiteral("IsActive"));
    out.yearsOfExperienceCount = r.integer64(QStringLiteral("YearsOfExperienceCount"));
    out.hourCost = r.number(QStringLiteral("HourCost"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TripTourismExpertModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("TourismExpertLanguagesData"), tourismExpertLanguagesData);
    w.put(QStringLiteral("IsRequestAccepted"), isRequestAccepted);
    w.put(QStringLiteral("GuideLicence"), guideLicence);
    w.put(QStringLiteral("Bio"), bio);
    w.put(QStringLiteral("IsActive"), isActive);
    w.put(QStringLiteral("YearsOfExperienceCount"), yearsOfExperienceCount);
    w.put(QStringLiteral("HourCost"), hourCost);
    return w.result();
}
