#include "maps/core/MapBoxAddress.h"

#include <QStringList>

namespace {
std::optional<QString> firstMatch(const std::optional<QList<Context>>& context, const char* word)
{
    if (!context)
        return std::nullopt;
    const QString needle = QString::fromLatin1(word);
    for (const Context& entry : *context) {
        if (entry.id && entry.id->contains(needle))
            return entry.text_ar;
    }
    return std::nullopt;
}
} // namespace

MapBoxAddress::MapBoxAddress(const std::optional<QList<Context>>& context)
    : locality(firstMatch(context, "locality."))
    , place(firstMatch(context, "place."))
    , region(firstMatch(context, "region."))
    , country(firstMatch(context, "country."))
{
}

QString MapBoxAddress::joinedText() const
{
    QStringList parts;
    for (const std::optional<QString>* part : { &locality, &place, &region, &country }) {
        if (*part)
            parts.append(**part);
    }
    return parts.join(QStringLiteral("\u060C "));
}
