#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The south-west corner of a box (single-precision degrees).
class Southwest : public ArchivedRecord<Southwest> {
public:
    std::optional<float> lat;
    std::optional<float> lng;

    static const QList<MappedField<Southwest>>& fields();
};
