/*
 * Turns each drop-down kind into its text and back; the way back compares with rawValue(), so each
 * text is written once.
 */
#include "ui/DropDownType.h"

QString DropDownTypes::rawValue(DropDownType type)
{
    switch (type) {
    case DropDownType::source:
        return QStringLiteral("source");
    case DropDownType::sortBy:
        return QStringLiteral("sort by");
    case DropDownType::destination:
        return QStringLiteral("destination");
    }
    return {};
}

std::optional<DropDownType> DropDownTypes::fromRawValue(const QString& text)
{
    // Matching is exact: "sort by" gives sortBy, "Sort By" gives nothing. A kind missing from this
    // list is never found.
    for (DropDownType type :
        { DropDownType::source, DropDownType::sortBy, DropDownType::destination }) {
        if (rawValue(type) == text)
            return type;
    }
    return std::nullopt;
}
