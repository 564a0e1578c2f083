#include "tourism/core/TourismProgramModel.h"

#include "app/core/LocalizedName.h"
#include "net/JsonReader.h"

std::optional<TourismProgramModel> TourismProgramModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TourismProgramModel out;
    out.nameEN = r.string(QStringLiteral("Name"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.touristAreaId = r.integer64(QStringLiteral("TouristAreaId"));
    out.price = r.number(QStringLiteral("Price"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.programURL = r.string(QStringLiteral("ProgramURL"));
    out.descriptionEN = r.string(QStringLiteral("Description"));
    out.imageURL = r.string(QStringLiteral("ImageURL"));
    out.descriptionLT = r.string(QStringLiteral("DescriptionLT"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TourismProgramModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("TouristAreaId"), touristAreaId);
    w.put(QStringLiteral("Price"), price);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("ProgramURL"), programURL);
    w.put(QStringLiteral("Description"), descriptionEN);
    w.put(QStringLiteral("ImageURL"), imageURL);
    w.put(QStringLiteral("DescriptionLT"), descriptionLT);
    w.put(QStringLiteral("CreationDate"), creationDate);
    return w.result();
}

QString TourismProgramModel::displayName() const
{
    return localizedName(nameEN, nameLT);
}
