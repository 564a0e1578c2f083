#include "tourism/core/TourismExpertLanguageData.h"

#include "net/JsonReader.h"

std::optional<TourismExpertLanguageData> TourismExpertLanguageData::fromJson(
    const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TourismExpertLanguageData out;
    out.languageId = r.integer64(QStringLiteral("LanguageId"));
    out.languageIcon = r.string(QStringLiteral("LanguageIcon"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.languageNameLT = r.string(QStringLiteral("LanguageNameLT"));
    out.languageNameEN = r.string(QStringLiteral("LanguageName"));
    out.tourismExpertId = r.integer64(QStringLiteral("TourismExpertId"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TourismExpertLanguageData::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("LanguageId"), languageId);
    w.put(QStringLiteral("LanguageIcon"), languageIcon);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("LanguageNameLT"), languageNameLT);
    w.put(QStringLiteral("LanguageName"), languageNameEN);
    w.put(QStringLiteral("TourismExpertId"), tourismExpertId);
    return w.result();
}
