#pragma once

#include "maps/core/AddressComponents.h"
#include "maps/core/Geometry.h"
#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One geocoding result.
class Results : public ArchivedRecord<Results> {
public:
    std::optional<Geometry> geometry;
    std::optional<QString> formattedAddress;
    std::optional<QStringList> types;
    std::optional<QList<AddressComponents>> addressComponents;
    std::optional<QString> placeId;

    static const QList<MappedField<Results>>& fields();
};
