#include "maps/core/AddressComponents.h"

const QList<MappedField<AddressComponents>>& AddressComponents::fields()
{
    static const QList<MappedField<AddressComponents>> table {
        { "long_name", &AddressComponents::longName },
        { "short_name", &AddressComponents::shortName },
        { "types", &AddressComponents::types },
    };
    return table;
}
