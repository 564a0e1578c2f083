/*
 * Keeps the price table as one fixed list and looks categories up by scanning it; an unknown id
 * gives nothing, not a default.
 */
#include "devserver/DevCarCategory.h"

const QList<DevCarCategory>& DevCarCategory::all()
{
    static const QList<DevCarCategory> list {
        { 1, "Economy", "اقتصادي", 1.8, 5.0 },
        { 2, "Family", "عائلي", 2.3, 7.0 },
        { 3, "Luxury", "فاخر", 3.2, 10.0 },
    };
    return list;
}

std::optional<DevCarCategory> DevCarCategory::byId(qint64 id)
{
    for (const DevCarCategory& c : all()) {
        if (c.id == id)
            return c;
    }
    return std::nullopt;
}
