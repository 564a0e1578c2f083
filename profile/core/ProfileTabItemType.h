#pragma once

#include <QList>
#include <QString>
#include <optional>

// The rows of the profile tab.
enum class ProfileTabItemType {
    my_profile,
    manage_cars,
    wallet,
    saved_places,
    register_as_vondar,
    delete_account,
    logout
};

namespace ProfileTabItemTypes {
const QList<ProfileTabItemType>& allCases();
// None above 6 or below 0.
std::optional<ProfileTabItemType> fromRawValue(int raw);
QString title(ProfileTabItemType item);
QString icon(ProfileTabItemType item);
// By the stored user type: a captain all seven, a passenger all but the car management,
// no type none.
QList<ProfileTabItemType> itemsForCurrentUser();
} // namespace ProfileTabItemTypes
