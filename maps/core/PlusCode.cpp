#include "maps/core/PlusCode.h"

const QList<MappedField<PlusCode>>& PlusCode::fields()
{
    static const QList<MappedField<PlusCode>> table {
        { "global_code", &PlusCode::globalCode },
        { "compound_code", &PlusCode::compoundCode },
    };
    return table;
}
