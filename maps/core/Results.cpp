#include "maps/core/Results.h"

const QList<MappedField<Results>>& Results::fields()
{
    static const QList<MappedField<Results>> table {
        { "geometry", &Results::geometry },
        { "formatted_address", &Results::formattedAddress },
        { "types", &Results::types },
        { "address_components", &Results::addressComponents },
        { "place_id", &Results::placeId },
    };
    return table;
}
