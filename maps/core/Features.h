/*
 * Carries one Mapbox search result, from its names and position to the list of areas that enclose
 * it. Members are named exactly like their reply keys, and fields() ties the two together, so a
 * new member needs a row there.
 */
#pragma once

#include "maps/core/Context.h"
#include "maps/core/MapBoxGeometryModel.h"
#include "maps/core/MapBoxProperties.h"
#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One result of a Mapbox reply.
class Features : public MappedRecord<Features> {
public:
    std::optional<QString> id;
    std::optional<QString> type;
    std::optional<QStringList> place_type;
    std::optional<qint64> relevance;
    std::optional<MapBoxProperties> properties;
    std::optional<QString> text_ar;
    std::optional<QString> language_ar;
    std::optional<QString> place_name_ar;
    std::optional<QString> text;
    std::optional<QString> language;
    std::optional<QString> place_name;
    // Mapbox puts longitude first here, the reverse of QGeoCoordinate's constructor order.
    std::optional<QList<double>> center;
    std::optional<MapBoxGeometryModel> geometry;
    std::optional<QList<Context>> context;

    // MapBoxAddress of the context, joined: the locality, place, region and country
    // found there.
    QString contextText() const;

    static const QList<MappedField<Features>>& fields();
};
