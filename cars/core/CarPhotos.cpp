/*
 * Moves the photo envelope between JSON, an archive map and a plain dictionary, handing each of
 * its three parts to that part's own class. The templates below hold the shared rule for when a
 * part counts as present.
 */
#include "cars/core/CarPhotos.h"

#include <QJsonObject>

namespace {
// The type is tested before Part::map runs. An empty object {} therefore yields a present part,
// while null, an array or a missing key yields an absent one.
template <typename Part> std::optional<Part> mappedPart(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isObject() ? std::optional<Part>(Part::map(v)) : std::nullopt;
}

// Reverses archivedValue: the invalid value stored for an absent part is not a map, so the part
// comes back absent, while an empty map still comes back as a present part.
template <typename Part>
std::optional<Part> archivedPart(const QVariantMap& archive, const QString& key)
{
    const QVariant v = archive.value(key);
    return v.typeId() == QMetaType::QVariantMap ? std::optional<Part>(Part::fromArchive(v.toMap()))
                                                : std::nullopt;
}

template <typename Part> QVariant archivedValue(const std::optional<Part>& part)
{
    return part ? QVariant(part->archive()) : QVariant();
}
} // namespace

CarPhotos CarPhotos::map(const QJsonValue& json)
{
    // toObject() gives an empty object for any other JSON type, so all three parts then end up
    // absent.
    const QJsonObject o = json.toObject();
    CarPhotos m;
    m.metas = mappedPart<Metas>(o, QStringLiteral("metas"));
    m.model = mappedPart<CarPhotosModel>(o, QStringLiteral("model"));
    m.errors = mappedPart<Errors>(o, QStringLiteral("errors"));
    return m;
}

QVariantMap CarPhotos::archive() const
{
    return { { QStringLiteral("metas"), archivedValue(metas) },
        { QStringLiteral("model"), archivedValue(model) },
        { QStringLiteral("errors"), archivedValue(errors) } };
}

CarPhotos CarPhotos::fromArchive(const QVariantMap& archive)
{
    CarPhotos m;
    m.metas = archivedPart<Metas>(archive, QStringLiteral("metas"));
    m.model = archivedPart<CarPhotosModel>(archive, QStringLiteral("model"));
    m.errors = archivedPart<Errors>(archive, QStringLiteral("errors"));
    return m;
}

// Unlike archive(), this leaves out the key of an absent part.
QVariantMap CarPhotos::toDictionary() const
{
    QVariantMap d;
    if (metas)
        d.insert(QStringLiteral("metas"), metas->toDictionary());
    if (model)
        d.insert(QStringLiteral("model"), model->toDictionary());
    if (errors)
        d.insert(QStringLiteral("errors"), errors->toDictionary());
    return d;
}
