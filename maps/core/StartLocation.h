#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Where a leg or a step starts (single-precision degrees).
class StartLocation : public ArchivedRecord<StartLocation> {
public:
    std::optional<float> lat;
    std::optional<float> lng;

    static const QList<MappedField<StartLocation>>& fields();
};
