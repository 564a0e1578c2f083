#pragma once

#include "maps/core/Bounds.h"
#include "maps/core/Legs.h"
#include "maps/core/MappedRecord.h"
#include "maps/core/OverviewPolyline.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One route of a Directions reply.
class Routes : public ArchivedRecord<Routes> {
public:
    std::optional<QString> summary;
    std::optional<QList<Legs>> legs;
    std::optional<OverviewPolyline> overviewPolyline;
    std::optional<Bounds> bounds;
    std::optional<QVariantList> waypointOrder;
    std::optional<QVariantList> warnings;
    std::optional<QString> copyrights;

    static const QList<MappedField<Routes>>& fields();
};
