#pragma once

#include "profile/core/UserPreferenceType.h"

// One trip preference and whether it is on.
struct UserPreference {
    UserPreferenceType type = UserPreferenceType::travelBag;
    bool isActive = false;

    bool operator==(const UserPreference&) const = default;
};
