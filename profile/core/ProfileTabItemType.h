#pragma once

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
