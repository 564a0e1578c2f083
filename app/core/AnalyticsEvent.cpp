/*
 * Turns an event into the text sent to the analytics service by using its enum value as an index
 * into a table. The table and the enum therefore have to list the events in the same order.
 */
#include "app/core/AnalyticsEvent.h"

#include <array>

namespace {
constexpr std::array<const char*, 28> names = {
    "User_Registered",
    "User_LoggedIn",
    "User_LoggedOut",
    "User_Verified",
    "User_Delete_Account",
    "Ride_Search_Initiated",
    "Ride_Search_Result_Viewed",
    "Ride_Booked",
    "Ride_Cancelled",
    "Ride_Scheduled",
    "Ride_Fare_Viewed",
    "Send_Parcel_Clicked",
    "Tourism_Tours_Clicked",
    "Driver_Accepted_Ride",
    "Ride_Started",
    "Ride_Completed",
    "Driver_NoShow",
    "Passenger_NoShow",
    "Payment_Initiated",
    "Payment_Success",
    "Payment_Failure",
    "Payment_Cancel",
    "PromoCode_Applied",
    "Wallet_Recharge",
    "Feedback_Submitted",
    "Rating_Submitted",
    "PushNotification_Clicked",
    "Session_Timeout",
};
// Ties the table's size to the last enumerator: sessionTimeout is 27, so 28 entries. It compares
// sizes and not order, and an event added after sessionTimeout has to take its place here.
static_assert(names.size() == static_cast<size_t>(AnalyticsEvent::sessionTimeout) + 1);
} // namespace

QString analyticsEventName(AnalyticsEvent event)
{
    return QString::fromLatin1(names.at(static_cast<size_t>(event)));
}
