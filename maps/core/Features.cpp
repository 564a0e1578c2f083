/*
 * Maps the keys of a Mapbox result to its members and derives a readable text from the areas
 * around it.
 */
#include "maps/core/Features.h"

#include "maps/core/MapBoxAddress.h"

const QList<MappedField<Features>>& Features::fields()
{
    static const QList<MappedField<Features>> table {
        { "id", &Features::id },
        { "type", &Features::type },
        { "place_type", &Features::place_type },
        { "relevance", &Features::relevance },
        { "properties", &Features::properties },
        { "text_ar", &Features::text_ar },
        { "language_ar", &Features::language_ar },
        { "place_name_ar", &Features::place_name_ar },
        { "text", &Features::text },
        { "language", &Features::language },
        { "place_name", &Features::place_name },
        { "center", &Features::center },
        { "geometry", &Features::geometry },
        { "context", &Features::context },
    };
    return table;
}

// Builds a temporary MapBoxAddress from the optional list on each call, so nothing is cached and a
// changed context shows in the next text.
QString Features::contextText() const
{
    return MapBoxAddress(context).joinedText();
}
