/*
 * Holds the one store of the process, created on the first call of shared().
 */
#include "app/core/AppConstants.h"

AppConstants& AppConstants::shared()
{
    static AppConstants instance;
    return instance;
}

std::optional<CityModel> AppConstants::city(qint64 id) const
{
    if (!cities)
        return std::nullopt;
    for (const CityModel& c : *cities) {
        // A city without an id is skipped and can't match, not even for id 0.
        if (c.id && *c.id == id)
            return c;
    }
    return std::nullopt;
}

qint64 AppConstants::prebookingMinutesDelay() const
{
    constexpr qint64 fallback = 10;
    if (!appMetaData)
        return fallback;
    const auto settings = appMetaData->currentApplicationSettings();
    // Missing metadata, settings or delay each lead to 10, while a delay of 0 that is present is
    // returned as 0.
    if (!settings || !settings->prebookingMinutesDelay)
        return fallback;
    return *settings->prebookingMinutesDelay;
}

// A list added to the store has to be cleared here too, or it outlives the reset.
void AppConstants::reset()
{
    appMetaData.reset();
    terms.reset();
    tutorials.reset();
    aboutApp.reset();
    cityNames.reset();
    cities.reset();
    ariportZones.reset();
}
