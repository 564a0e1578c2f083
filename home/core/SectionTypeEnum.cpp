/*
 * Turns tab kinds into text and back through one table. Its order must match the enum, because the
 * value is the index: prebooking_request is 2, the third name.
 */
#include "home/core/SectionTypeEnum.h"

#include <array>

namespace {
constexpr std::array<const char*, 6> names { "current_prebooked", "previous_prebooked",
    "prebooking_request", "prebooking_offers", "cities_tab", "languages_tab" };
}

QString rawValue(SectionTypeEnum type)
{
    return QString::fromLatin1(names.at(size_t(type)));
}

std::optional<SectionTypeEnum> sectionTypeFromRaw(const QString& raw)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (raw == QLatin1String(names.at(i)))
            return SectionTypeEnum(i);
    }
    return std::nullopt;
}
