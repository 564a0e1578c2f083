#pragma once

#include <QHashFunctions>
#include <QString>
#include <optional>

// The tab kinds of the section strip; the raw value is the case name and the
// localization key of the tab's title.
enum class SectionTypeEnum {
    current_prebooked,
    previous_prebooked,
    prebooking_request,
    prebooking_offers,
    cities_tab,
    languages_tab,
};

QString rawValue(SectionTypeEnum type);
// Exactly the six names; anything else is none.
std::optional<SectionTypeEnum> sectionTypeFromRaw(const QString& raw);

inline size_t qHash(SectionTypeEnum type, size_t seed = 0)
{
    return qHash(rawValue(type), seed);
}
