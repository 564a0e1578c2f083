/*
 * Moves the three-block rating envelope between JSON, a dictionary and an archive, handing each
 * block to its own type. A block that is absent gets no key on the way out, so it is absent again
 * when an archive is read back.
 */
#include "trips/core/UserRateSummary.h"

#include <QJsonObject>

UserRateSummary UserRateSummary::map(const QJsonValue& json)
{
    // A value that is no object becomes an empty one here, so every block below stays absent.
    const QJsonObject o = json.toObject();
    UserRateSummary s;
    // The type test comes first because an empty object still counts as a block: "metas": {} gives
    // a present Metas, while null gives none.
    if (const QJsonValue v = o.value(QStringLiteral("metas")); v.isObject())
        s.metas = Metas::map(v);
    if (const QJsonValue v = o.value(QStringLiteral("model")); v.isObject())
        s.model = UserRateSummaryModel::map(v);
    if (const QJsonValue v = o.value(QStringLiteral("errors")); v.isObject())
        s.errors = Errors::map(v);
    return s;
}

QVariantMap UserRateSummary::toDictionary() const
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

// Uses the same keys as fromArchive, so a key renamed in one must be renamed in the other.
QVariantMap UserRateSummary::archive() const
{
    QVariantMap a;
    if (metas)
        a.insert(QStringLiteral("metas"), metas->archive());
    if (model)
        a.insert(QStringLiteral("model"), model->archive());
    if (errors)
        a.insert(QStringLiteral("errors"), errors->archive());
    return a;
}

UserRateSummary UserRateSummary::fromArchive(const QVariantMap& archive)
{
    // Yields a block only when the stored value is exactly a QVariantMap; a missing key gives an
    // invalid variant and so none.
    const auto block = [&](const char* key) -> std::optional<QVariantMap> {
        const QVariant v = archive.value(QString::fromLatin1(key));
        if (v.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        return v.toMap();
    };
    UserRateSummary s;
    if (const auto m = block("metas"))
        s.metas = Metas::fromArchive(*m);
    if (const auto m = block("model"))
        s.model = UserRateSummaryModel::fromArchive(*m);
    if (const auto m = block("errors"))
        s.errors = Errors::fromArchive(*m);
    return s;
}
