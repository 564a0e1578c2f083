/*
 * Maps the about texts to and from JSON. One reader serves all five fields, and a single check
 * after the last read decides between a whole record and none.
 */
#include "app/core/AboutApplications.h"

#include "net/JsonReader.h"

std::optional<AboutApplications> AboutApplications::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    AboutApplications out;
    out.title = r.string(QStringLiteral("Title"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.titleLT = r.string(QStringLiteral("TitleLT"));
    // The English text sits under the key without a language suffix; toJson has to use the same
    // spelling for a round trip to keep it.
    out.discriptionEN = r.string(QStringLiteral("Discription"));
    out.discriptionLT = r.string(QStringLiteral("DiscriptionLT"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject AboutApplications::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Title"), title);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("TitleLT"), titleLT);
    w.put(QStringLiteral("Discription"), discriptionEN);
    w.put(QStringLiteral("DiscriptionLT"), discriptionLT);
    return w.result();
}
