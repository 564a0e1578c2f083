#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Where a leg or a step ends (single-precision degrees).
class EndLocation : public ArchivedRecord<EndLocation> {
public:
    std::optional<float> lat;
    std::optional<float> lng;

    static const QList<MappedField<EndLocation>>& fields();
};
