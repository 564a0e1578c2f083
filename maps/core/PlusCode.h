#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The plus code of a geocoding reply.
class PlusCode : public ArchivedRecord<PlusCode> {
public:
    std::optional<QString> globalCode;
    std::optional<QString> compoundCode;

    static const QList<MappedField<PlusCode>>& fields();
};
