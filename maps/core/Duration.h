#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A travel time in seconds with the service's wording of it.
class Duration : public ArchivedRecord<Duration> {
public:
    std::optional<QString> text;
    std::optional<double> value;

    static const QList<MappedField<Duration>>& fields();
};
