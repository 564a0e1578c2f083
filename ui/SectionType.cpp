/*
 * Turns a raw number into a tab type, a tab type into a localization key, and that key into the
 * title shown.
 */
#include "ui/SectionType.h"

#include "ui/Localization.h"

std::optional<SectionType> sectionTypeFromRaw(int raw)
{
    // The upper bound names the last enumerator, so a type added after it must take its place
    // here. 12 gives tourism_programs; 0 and 13 give nullopt.
    if (raw < 1 || raw > static_cast<int>(SectionType::tourism_programs))
        return std::nullopt;
    return static_cast<SectionType>(raw);
}

QString sectionTypeTitleKey(SectionType type)
{
    // There is no default case, so compilers that check enum switches can report a new type
    // without a key.
    switch (type) {
    case SectionType::current_driver_trips:
        return QStringLiteral("current_trips");
    case SectionType::previous_driver_trips:
        return QStringLiteral("previous_trips");
    case SectionType::current_prebooking_reservations:
        return QStringLiteral("current_prebooking_offers");
    // The current and previous lists share one key and so carry the same title.
    case SectionType::current_tour_guide_reservations:
    case SectionType::previous_tour_guide_reservations:
        return QStringLiteral("tourism-title");
    case SectionType::previous_prebooking_reservations:
        return QStringLiteral("previous_prebooking_offers");
    case SectionType::current_driver_prebooking:
    case SectionType::previous_driver_prebooking:
        return QStringLiteral("driver_prebooking");
    case SectionType::current_passenger_reservations:
        return QStringLiteral("current_passenger_reservations");
    case SectionType::previous_passenger_reservations:
        return QStringLiteral("previous_passenger_reservations");
    case SectionType::tour_guides:
        return QStringLiteral("tour_guides_screen_title");
    case SectionType::tourism_programs:
        return QStringLiteral("tourism_programs_tab");
    }
    // Reached only by a value outside the enumerators, such as one from an unchecked cast.
    return {};
}

QString sectionTypeTitle(SectionType type)
{
    return L(sectionTypeTitleKey(type));
}
