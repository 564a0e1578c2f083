/*
 * Converts a tutorial page to and from JSON under the same six keys in both directions. The keys
 * without a suffix, Name and Description, fill the EN fields. A reader that is not ok after the
 * last read yields no page rather than a partly filled one.
 */
#include "app/core/TutorialPageModel.h"

#include "net/JsonReader.h"

std::optional<TutorialPageModel> TutorialPageModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TutorialPageModel out;
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.nameEN = r.string(QStringLiteral("Name"));
    out.image = r.string(QStringLiteral("Image"));
    out.descriptionLT = r.string(QStringLiteral("DescriptionLT"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.descriptionEN = r.string(QStringLiteral("Description"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TutorialPageModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("DescriptionLT"), descriptionLT);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Description"), descriptionEN);
    return w.result();
}
