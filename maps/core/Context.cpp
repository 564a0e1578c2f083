/*
 * Ties the keys of a context entry to members that carry the same names, so key and member should
 * be renamed separately and knowingly.
 */
#include "maps/core/Context.h"

const QList<MappedField<Context>>& Context::fields()
{
    static const QList<MappedField<Context>> table {
        { "id", &Context::id },
        { "wikidata", &Context::wikidata },
        { "mapbox_id", &Context::mapbox_id },
        { "text_ar", &Context::text_ar },
        { "language_ar", &Context::language_ar },
        { "text", &Context::text },
        { "language", &Context::language },
    };
    return table;
}
