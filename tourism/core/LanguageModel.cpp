/*
 * Reads one language record from JSON and writes it back under the same four keys. displayName
 * passes both stored names to localizedName, which makes the choice between them.
 */
#include "tourism/core/LanguageModel.h"

#include "app/core/LocalizedName.h"
#include "net/JsonReader.h"

std::optional<LanguageModel> LanguageModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    LanguageModel out;
    out.nameEN = r.string(QStringLiteral("Name"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.image = r.string(QStringLiteral("LanguageIcon"));
    out.id = r.integer64(QStringLiteral("Id"));
    // The reader is asked once, after the four reads, so a failure discards the whole record
    // rather than returning a half-filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject LanguageModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("LanguageIcon"), image);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}

QString LanguageModel::displayName() const
{
    return localizedName(nameEN, nameLT);
}
