/*
 * Converts the lists behind the car form to and from JSON, leaving each element to its own record
 * type.
 */
#include "cars/core/CarMetaDataModel.h"

#include "net/JsonReader.h"

std::optional<CarMetaDataModel> CarMetaDataModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CarMetaDataModel out;
    out.carTypes = r.list<CarTypes>(QStringLiteral("carTypes"));
    out.carBrands = r.list<CarBrands>(QStringLiteral("carBrands"));
    out.carColors = r.list<CarColors>(QStringLiteral("carColors"));
    // The reply stands or falls as a whole: one colour with a mistyped Id also loses the types and
    // brands.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CarMetaDataModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("carTypes"), carTypes);
    w.put(QStringLiteral("carBrands"), carBrands);
    w.put(QStringLiteral("carColors"), carColors);
    return w.result();
}
