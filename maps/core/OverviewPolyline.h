#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A whole route as one encoded path.
class OverviewPolyline : public ArchivedRecord<OverviewPolyline> {
public:
    std::optional<QString> points;

    static const QList<MappedField<OverviewPolyline>>& fields();
};
