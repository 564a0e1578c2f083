#include "tourism/core/TourismExpertLanguages.h"

#include "app/core/LocalizedName.h"
#include "net/JsonReader.h"

std::optional<TourismExpertLanguages> TourismExpertLanguages::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TourismExpertLanguages out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.nameEN = r.string(QStringLiteral("LanguageName"));
    out.nameLT = r.string(QStringLiteral("LanguageNameLT"));
    out.languageIcon = r.string(QStringLiteral("LanguageIcon"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TourismExpertLanguages::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("LanguageName"), nameEN);
    w.put(QStringLiteral("LanguageNameLT"), nameLT);
    w.put(QStringLiteral("LanguageIcon"), languageIcon);
    return w.result();
}

QString TourismExpertLanguages::displayName() const
{
    return localizedName(nameEN, nameLT);
}
