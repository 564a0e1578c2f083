/*
 * Supplies the rows of the profile tab with their title keys and icon names, and picks the rows
 * the signed-in user gets. The shared list serves as display order, as lookup table for raw
 * numbers and as starting point for the per-user list. A new row needs a place in the list and a
 * case in both switches.
 */
#include "profile/core/ProfileTabItemType.h"

#include "auth/core/AppUser.h"

const QList<ProfileTabItemType>& ProfileTabItemTypes::allCases()
{
    // A raw number is a position in this list, so keep the order equal to the enum's.
    static const QList<ProfileTabItemType> cases { ProfileTabItemType::my_profile,
        ProfileTabItemType::manage_cars, ProfileTabItemType::wallet,
        ProfileTabItemType::saved_places, ProfileTabItemType::register_as_vondar,
        ProfileTabItemType::delete_account, ProfileTabItemType::logout };
    return cases;
}

std::optional<ProfileTabItemType> ProfileTabItemTypes::fromRawValue(int raw)
{
    // The bound follows the list: with seven entries 6 gives logout, while 7 and -1 give none.
    if (raw < 0 || raw >= allCases().size())
        return std::nullopt;
    return allCases().at(raw);
}

QString ProfileTabItemTypes::title(ProfileTabItemType item)
{
    switch (item) {
    case ProfileTabItemType::my_profile:
        return QStringLiteral("my_profile");
    case ProfileTabItemType::manage_cars:
        return QStringLiteral("car_management");
    case ProfileTabItemType::wallet:
        return QStringLiteral("wallet");
    case ProfileTabItemType::saved_places:
        return QStringLiteral("saved_places");
    case ProfileTabItemType::register_as_vondar:
        return QStringLiteral("register_as_vondar");
    case ProfileTabItemType::delete_account:
        return QStringLiteral("delete_account");
    case ProfileTabItemType::logout:
        return QStringLiteral("logout");
    }
    return {};
}

QString ProfileTabItemTypes::icon(ProfileTabItemType item)
{
    switch (item) {
    case ProfileTabItemType::my_profile:
        return QStringLiteral("user");
    case ProfileTabItemType::manage_cars:
        return QStringLiteral("manage_cars_icon");
    case ProfileTabItemType::wallet:
        return QStringLiteral("wallet");
    case ProfileTabItemType::saved_places:
        // Hyphenated, unlike this row's title key, so the two strings are not interchangeable.
        return QStringLiteral("saved-places");
    case ProfileTabItemType::register_as_vondar:
        return QStringLiteral("vondar");
    case ProfileTabItemType::delete_account:
        return QStringLiteral("delete_account");
    case ProfileTabItemType::logout:
        return QStringLiteral("logout");
    }
    return {};
}

QList<ProfileTabItemType> ProfileTabItemTypes::itemsForCurrentUser()
{
    const std::optional<UserType> type = AppUser::shared().userType();
    if (!type)
        return {};
    // A copy, so that the removal below leaves the shared list whole for later callers.
    QList<ProfileTabItemType> items = allCases();
    if (*type == UserType::passenger)
        items.removeAll(ProfileTabItemType::manage_cars);
    return items;
}
