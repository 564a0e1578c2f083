/*
 * Holds a geocoding reply's results, status and plus code as optionals, so a reader must check
 * that a member is present before using it.
 */
#pragma once

#include "maps/core/MappedRecord.h"
#include "maps/core/PlusCode.h"
#include "maps/core/Results.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The whole reply of the Google Geocoding API.
class BaseClass : public ArchivedRecord<BaseClass> {
public:
    std::optional<QList<Results>> results;
    std::optional<QString> status;
    std::optional<PlusCode> plusCode;

    static const QList<MappedField<BaseClass>>& fields();
};
