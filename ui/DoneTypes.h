#pragma once

// The kinds of the success popup.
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
