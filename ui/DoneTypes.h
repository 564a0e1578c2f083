#pragma once

#include <QString>
#include <optional>

// The kinds of the success popup, raw values 0 to 7.
enum class DoneTypes {
    tour_guide_trip_created_done,
    tour_guide_Register_done,
    promo_code_success,
    promo_code_error,
    trip_alert_created,
    prebooking_trip_created_done,
    carpooling_trip_created_done,
    convert_referral_code_Success
};

// No value for a raw value outside 0 to 7.
std::optional<DoneTypes> doneTypeFromRaw(int raw);

// What a kind shows: localization keys for the texts, an asset name for the picture.
struct DoneTypeContent {
    QString titleKey;
    QString descriptionKey;
    QString image;
    QString buttonKey;
};
DoneTypeContent doneTypeContent(DoneTypes type);
