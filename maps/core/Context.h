#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One area enclosing a Mapbox result; its id tells the kind ("place.123").
class Context : public MappedRecord<Context> {
public:
    std::optional<QString> id;
    std::optional<QString> wikidata;
    std::optional<QString> mapbox_id;
    std::optional<QString> text_ar;
    std::optional<QString> language_ar;
    std::optional<QString> text;
    std::optional<QString> language;

    static const QList<MappedField<Context>>& fields();
};
