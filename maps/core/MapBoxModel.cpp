#include "maps/core/MapBoxModel.h"

const QList<MappedField<MapBoxModel>>& MapBoxModel::fields()
{
    static const QList<MappedField<MapBoxModel>> table {
        { "type", &MapBoxModel::type },
        { "query", &MapBoxModel::query },
        { "features", &MapBoxModel::features },
        { "attribution", &MapBoxModel::attribution },
    };
    return table;
}

std::optional<QString> MapBoxModel::caption() const
{
    if (!features || features->isEmpty())
        return std::nullopt;
    const Features& first = features->constFirst();
    return first.text_ar.value_or(QString()) + QStringLiteral(", ") + first.contextText();
}
