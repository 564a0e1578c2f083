#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A length in metres with the service's wording of it.
class Distance : public ArchivedRecord<Distance> {
public:
    std::optional<QString> text;
    std::optional<double> value;

    // The length in whole kilometres (metres / 1000, rounded); 0 without a value.
    qint64 kilometres() const;

    static const QList<MappedField<Distance>>& fields();
};
