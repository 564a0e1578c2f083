/*
 * Ties each trip preference to its raw text and icon name through one constant table, read by
 * position in one direction and searched by text in the other.
 */
#include "profile/core/UserPreferenceType.h"

#include <array>

namespace {
struct Entry {
    UserPreferenceType type;
    const char* raw;
    const char* icon;
};

// Rows must stand in enum order, because the enum value is the index: wifi is 7 and reads the
// eighth row.
constexpr std::array<Entry, 8> table { {
    { UserPreferenceType::travelBag, "travelBag", "bag" },
    { UserPreferenceType::smoke, "smoke", "smoke" },
    { UserPreferenceType::music, "music", "music" },
    { UserPreferenceType::charger, "charger", "phone-charger" },
    { UserPreferenceType::airCondition, "airCondition", "air-conditiong" },
    { UserPreferenceType::speaking, "speaking", "no-speak" },
    { UserPreferenceType::delivery, "delivery", "delivery" },
    { UserPreferenceType::wifi, "wifi", "wifi-signal" },
} };
} // namespace

QString rawValue(UserPreferenceType type)
{
    return QString::fromLatin1(table[static_cast<size_t>(type)].raw);
}

std::optional<UserPreferenceType> userPreferenceTypeFromRaw(const QString& raw)
{
    for (const Entry& e : table) {
        // The match is exact and case-sensitive, so "Smoke" finds nothing.
        if (raw == QLatin1String(e.raw))
            return e.type;
    }
    return std::nullopt;
}

QString iconName(UserPreferenceType type)
{
    return QString::fromLatin1(table[static_cast<size_t>(type)].icon);
}
