#pragma once

#include "maps/core/MappedRecord.h"
#include "maps/core/Northeast.h"
#include "maps/core/Southwest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The recommended viewport of a geocoding result.
class Viewport : public ArchivedRecord<Viewport> {
public:
    std::optional<Northeast> northeast;
    std::optional<Southwest> southwest;

    static const QList<MappedField<Viewport>>& fields();
};
