#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The north-east corner of a box (single-precision degrees).
class Northeast : public ArchivedRecord<Northeast> {
public:
    std::optional<float> lat;
    std::optional<float> lng;

    static const QList<MappedField<Northeast>>& fields();
};
