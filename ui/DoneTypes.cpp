/*
 * Checks raw numbers against the range of popup kinds and maps a kind to the text keys and picture
 * its card shows. Both functions are stateless, and the keys come back untranslated for the caller
 * to look up.
 */
#include "ui/DoneTypes.h"

std::optional<DoneTypes> doneTypeFromRaw(int raw)
{
    // The upper bound is the last enumerator, so a kind added after it needs this line changed: 7
    // gives convert_referral_code_Success, 8 gives no value.
    if (raw < 0 || raw > static_cast<int>(DoneTypes::convert_referral_code_Success))
        return std::nullopt;
    return static_cast<DoneTypes>(raw);
}

DoneTypeContent doneTypeContent(DoneTypes type)
{
    const QString done = QStringLiteral("done");
    const QString back = QStringLiteral("Back");
    // There is no default, so a compiler that warns about unhandled enumerators points out a new
    // kind without a case.
    switch (type) {
    case DoneTypes::tour_guide_trip_created_done:
        return { QStringLiteral("tour_guide_trip_created_message_title"),
            QStringLiteral("tour_guide_trip_created_message_desc"), done,
            QStringLiteral("tour_guide_trip_created_button_title") };
    case DoneTypes::tour_guide_Register_done:
        return { QStringLiteral("send_successfully"),
            QStringLiteral("register_as_tour_guide_success"), done, back };
    case DoneTypes::promo_code_success:
        return { QStringLiteral("promo_code_success_message_title"),
            QStringLiteral("promo_code_success_message_desc"), done, back };
    // The one kind whose picture is not the shared done asset.
    case DoneTypes::promo_code_error:
        return { QStringLiteral("promo_code_error_message_title"),
            QStringLiteral("promo_code_error_message_desc"), QStringLiteral("error_icon"),
            QStringLiteral("promo_code_error_button_title") };
    case DoneTypes::trip_alert_created:
        return { QStringLiteral("carpooling_trip_alert_message_title"),
            QStringLiteral("carpooling_trip_alert_message_desc"), done,
            QStringLiteral("carpooling_trip_alert_button_title") };
    case DoneTypes::prebooking_trip_created_done:
        return { QStringLiteral("prebooking_trip_created_message_title"),
            QStringLiteral("prebooking_trip_created_message_desc"), done,
            QStringLiteral("prebooking_trip_created_button_title") };
    case DoneTypes::carpooling_trip_created_done:
        return { QStringLiteral("carpooling_trip_message_title"),
            QStringLiteral("carpooling_trip_message_desc"), done, back };
    case DoneTypes::convert_referral_code_Success:
        return { QStringLiteral("convert_referral_code_Success_message_title"),
            QStringLiteral("convert_referral_code_Success_message_desc"), done, back };
    }
    // Reached when type holds a number that is no enumerator, such as a cast 8; the four strings
    // are then empty.
    return {};
}
