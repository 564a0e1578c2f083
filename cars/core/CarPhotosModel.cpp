/*
 * Moves one photo record between JSON, an archive map and a plain dictionary, using the same three
 * keys in each form. The archive keeps a slot for an absent field, while the dictionary drops it.
 */
#include "cars/core/CarPhotosModel.h"

#include "net/MappedValue.h"

CarPhotosModel CarPhotosModel::map(const QJsonValue& json)
{
    // Input that is no object becomes an empty one here, so the result is a record with no fields
    // set.
    const QJsonObject o = json.toObject();
    CarPhotosModel m;
    m.image = MappedValue::string(o, QStringLiteral("Image"));
    m.numberType = MappedValue::integer(o, QStringLiteral("NumberType"));
    m.imageName = MappedValue::string(o, QStringLiteral("ImageName"));
    return m;
}

QVariantMap CarPhotosModel::archive() const
{
    return { { QStringLiteral("Image"), MappedValue::archived(image) },
        { QStringLiteral("NumberType"), MappedValue::archived(numberType) },
        { QStringLiteral("ImageName"), MappedValue::archived(imageName) } };
}

// The keys must match those written by archive(), or the field would be lost on the way back.
CarPhotosModel CarPhotosModel::fromArchive(const QVariantMap& archive)
{
    CarPhotosModel m;
    m.image = MappedValue::archivedString(archive, QStringLiteral("Image"));
    m.numberType = MappedValue::archivedInteger(archive, QStringLiteral("NumberType"));
    m.imageName = MappedValue::archivedString(archive, QStringLiteral("ImageName"));
    return m;
}

QVariantMap CarPhotosModel::toDictionary() const
{
    QVariantMap d;
    // Tests presence, not content: an empty text that is present still gets its entry.
    if (image)
        d.insert(QStringLiteral("Image"), *image);
    if (numberType)
        d.insert(QStringLiteral("NumberType"), *numberType);
    if (imageName)
        d.insert(QStringLiteral("ImageName"), *imageName);
    return d;
}
