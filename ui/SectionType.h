#pragma once

#include <QString>
#include <optional>

// The tabs of the tabbed list screens, raw values 1 to 12.
enum class SectionType {
    current_driver_trips = 1,
    previous_driver_trips,
    current_prebooking_reservations,
    current_tour_guide_reservations,
    previous_prebooking_reservations,
    previous_tour_guide_reservations,
    current_driver_prebooking,
    previous_driver_prebooking,
    current_passenger_reservations,
    previous_passenger_reservations,
    tour_guides,
    tourism_programs
};

std::optional<SectionType> sectionTypeFromRaw(int raw);
QString sectionTypeTitleKey(SectionType type);
// The localized title of the tab.
QString sectionTypeTitle(SectionType type);
