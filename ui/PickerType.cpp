/*
 * Maps each picker kind to its heading key and to whether its names are numbers, and turns raw
 * numbers back into kinds. The functions keep no state; a new kind needs a case in title and a
 * higher bound in fromRawValue.
 */
#include "ui/PickerType.h"

QString PickerTypes::title(PickerType type)
{
    switch (type) {
    case PickerType::area:
        return QStringLiteral("guide_cities_hint");
    case PickerType::language:
        return QStringLiteral("guide_languages_hint");
    case PickerType::city:
        return QStringLiteral("select_city_placeholder");
    case PickerType::bank:
        return QStringLiteral("bank_hint");
    case PickerType::car:
        return QStringLiteral("select_car_placeholder");
    case PickerType::seats:
        return QStringLiteral("seats_count_placeholder");
    case PickerType::brand:
        return QStringLiteral("choose_car_brand");
    case PickerType::model:
        return QStringLiteral("choose_car_model");
    case PickerType::type:
        return QStringLiteral("choose_car_type");
    case PickerType::color:
        return QStringLiteral("choose_car_color");
    case PickerType::productionYear:
        return QStringLiteral("choose_manufacture_year");
    case PickerType::letters:
    case PickerType::numbers:
        return QStringLiteral("choose_car_plate");
    }
    // Reached only by a value that matches no enumerator, which gets an empty key.
    return {};
}

bool PickerTypes::namesAreNumbers(PickerType type)
{
    return type == PickerType::seats || type == PickerType::productionYear;
}

std::optional<PickerType> PickerTypes::fromRawValue(int raw)
{
    // The kinds run from 0 to 12 without gaps, so this check is enough for the cast: 12 gives
    // numbers, 13 gives nothing.
    if (raw < 0 || raw > 12)
        return std::nullopt;
    return static_cast<PickerType>(raw);
}
