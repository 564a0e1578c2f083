#pragma once

#include <QString>
#include <optional>

// The eight trip preferences, in their display order. Each raw text is also the
// localization key of its title.
enum class UserPreferenceType {
    travelBag,
    smoke,
    music,
    charger,
    airCondition,
    speaking,
    delivery,
    wifi,
};

QString rawValue(UserPreferenceType type);
// None for any other text.
std::optional<UserPreferenceType> userPreferenceTypeFromRaw(const QString& raw);
// The image name of the type's icon.
QString iconName(UserPreferenceType type);
