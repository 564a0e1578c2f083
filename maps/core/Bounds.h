/*
 * Describes a box by two opposite corners; each is optional on its own, so one can be present
 * without the other.
 */
#pragma once

#include "maps/core/MappedRecord.h"
#include "maps/core/Northeast.h"
#include "maps/core/Southwest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A bounding box.
class Bounds : public ArchivedRecord<Bounds> {
public:
    std::optional<Northeast> northeast;
    std::optional<Southwest> southwest;

    static const QList<MappedField<Bounds>>& fields();
};
