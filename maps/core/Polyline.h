#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A step's encoded path.
class Polyline : public ArchivedRecord<Polyline> {
public:
    std::optional<QString> points;

    static const QList<MappedField<Polyline>>& fields();
};
