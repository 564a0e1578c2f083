#pragma once

#include <QString>
#include <optional>

enum class PickerSelectionMode { single = 0, multiple = 1 };

// The kind of list a picker shows.
enum class PickerType {
    area = 0,
    language = 1,
    city = 2,
    bank = 3,
    car = 4,
    seats = 5,
    brand = 6,
    model = 7,
    type = 8,
    color = 9,
    productionYear = 10,
    letters = 11,
    numbers = 12,
};

namespace PickerTypes {
// The localization key of the picker's heading.
QString title(PickerType type);
// Whether the list's names are numbers (seat counts, years), shown in the interface's digits;
// a plate's digits keep their own form.
bool namesAreNumbers(PickerType type);
// Nothing for a raw value outside 0 to 12.
std::optional<PickerType> fromRawValue(int raw);
} // namespace PickerTypes
