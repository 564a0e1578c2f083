#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One named part of a geocoded address.
class AddressComponents : public ArchivedRecord<AddressComponents> {
public:
    std::optional<QString> longName;
    std::optional<QString> shortName;
    std::optional<QStringList> types;

    static const QList<MappedField<AddressComponents>>& fields();
};
