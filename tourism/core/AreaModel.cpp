/*
 * Converts an area to and from JSON, picks its display name and hashes it. Reading and writing use
 * the same keys, so a new JSON field belongs in both, and in qHash too if equal hashes are to
 * follow the compared fields.
 */
#include "tourism/core/AreaModel.h"

#include "app/core/LocalizedName.h"
#include "net/JsonReader.h"

namespace {

// Presence first, then the value, so an absent field differs from any present one.
template <typename T> size_t mix(size_t seed, const std::optional<T>& value)
{
    // An absent number adds only false to the hash, while a present 0 adds true and then 0.
    seed = qHashMulti(seed, value.has_value());
    return value ? qHashMulti(seed, *value) : seed;
}

} // namespace

std::optional<AreaModel> AreaModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    AreaModel out;
    out.orderNumber = r.integer64(QStringLiteral("OrderNumber"));
    out.nameEN = r.string(QStringLiteral("Name"));
    out.image = r.string(QStringLiteral("Image"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.isActive = r.boolean(QStringLiteral("IsActive"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.languageIcon = r.string(QStringLiteral("LanguageIcon"));
    // One test after all the reads covers the whole object: the caller gets a complete model or
    // nothing, not a half-filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject AreaModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("OrderNumber"), orderNumber);
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("IsActive"), isActive);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("LanguageIcon"), languageIcon);
    return w.result();
}

QString AreaModel::displayName() const
{
    return localizedName(nameEN, nameLT);
}

size_t qHash(const AreaModel& area, size_t seed)
{
    seed = mix(seed, area.orderNumber);
    seed = mix(seed, area.nameEN);
    seed = mix(seed, area.image);
    seed = mix(seed, area.id);
    seed = mix(seed, area.isActive);
    seed = mix(seed, area.nameLT);
    seed = mix(seed, area.creationDate);
    // Equality compares this flag, so it is hashed as well. Two copies of an area that differ only
    // in being selected are therefore separate keys in a QSet or QHash.
    seed = qHashMulti(seed, area.isSelected);
    return mix(seed, area.languageIcon);
}
