/*
 * Gives each kind of empty or failed list state its name, text key and picture from one table. The
 * raw value is the index into that table, so a row is found without searching, and the accessors
 * turn a value outside the table into an empty string. message() goes from value to key to
 * translation, with two kinds that skip the lookup. The table is constant; the list of all cases
 * is built from it on first use.
 */
#include "net/ErrorType.h"

#include "net/NetHooks.h"

namespace {
struct Entry {
    ErrorType::Case value;
    const char* name;
    const char* key; // nullptr: the empty text
    const char* image;
};

// In declared order, so that entries[raw value] is the case. The key of
// internalServerError holds the Arabic comma U+060C.
const Entry entries[] = {
    { ErrorType::NoDataFound, "NoDataFound", "no data founded.", "no-data-1" },
    { ErrorType::NoInternetConnection, "NoInternetConnection", "Internet_connection_error",
        "no-wifi" },
    { ErrorType::ServerError, "ServerError", "Internal server error,please try again later",
        "server-error" },
    { ErrorType::NoAlerts, "NoAlerts", "There is no Alerts for Waiting Trips", "no-data-1" },
    { ErrorType::NoSubjects, "NoSubjects", "No Subjects Found For This Interests", "no-data-1" },
    { ErrorType::NoCourses, "NoCourses", "No Courses Found", "no-data-1" },
    { ErrorType::NoLectures, "NoLectures", "No Lectures Found", "no-data-1" },
    { ErrorType::NoTransactions, "NoTransactions", "No Transactions Found", "no-data-1" },
    { ErrorType::NoNotifications, "NoNotifications", "There is no notifications", "no-data-1" },
    { ErrorType::NoCars, "NoCars", "You don't have a car", "no-data-1" },
    { ErrorType::NoRates, "NoRates", "There is no Reviews", "no-data-1" },
    { ErrorType::NoFaqsFound, "NoFaqsFound", "No Faqs Found", "no-data-1" },
    { ErrorType::NoOffersFound, "NoOffersFound", "No trip offer request", "no-data-1" },
    { ErrorType::noChat, "noChat", "noChat", "no-data-1" },
    { ErrorType::NoPreviousPrebookedTrips, "NoPreviousPrebookedTrips", "no_previous_prebooked",
        "no-data-1" },
    { ErrorType::NoCurrentPrebookedTrips, "NoCurrentPrebookedTrips", "no_current_prebooked",
        "no-data-1" },
    { ErrorType::NoPreviousCarpoolingTrips, "NoPreviousCarpoolingTrips",
        "There is no previous trips", "no-data-1" },
    { ErrorType::NoCurrentCarpoolingTrips, "NoCurrentCarpoolingTrips", "There is no current trips",
        "no-data-1" },
    { ErrorType::NoPreviousReservationsTrips, "NoPreviousReservationsTrips",
        "There is no previous reservations", "no-data-1" },
    { ErrorType::NoCurrentReservationsTrips, "NoCurrentReservationsTrips",
        "There is no current reservations", "no-data-1" },
    { ErrorType::NoPrebookedTrips, "NoPrebookedTrips", "NoPrebookedTrips", "no-data-1" },
    { ErrorType::unauthorized, "unauthorized", nullptr, "no-data-1" },
    { ErrorType::internalServerError, "internalServerError",
        "something went wrong\u060c please try later.", "no-data-1" },
    { ErrorType::noTourGuides, "noTourGuides", "no_tour_guides_in_this_area", "no-data-1" },
    { ErrorType::noTourismPrograms, "noTourismPrograms", "no_tourism_programs_found", "no-data-1" },
    { ErrorType::you_already_expert, "you_already_expert", "you_already_expert", "no-data-1" },
    { ErrorType::phone_not_verified, "phone_not_verified", "Phone is not verified", "no-data-1" },
    { ErrorType::you_can_not_tour_twice, "you_can_not_tour_twice", "you_can_not_tour_twice",
        "no-data-1" },
    { ErrorType::tourism_expert_not_available, "tourism_expert_not_available",
        "tourism_expert_not_available", "no-data-1" },
    { ErrorType::user_cant_make_tour_reservation_on_this_tour,
        "user_cant_make_tour_reservation_on_this_tour",
        "user_cant_make_tour_reservation_on_this_tour", "no-data-1" },
    { ErrorType::you_before_Accepted_By_Passenger, "you_before_Accepted_By_Passenger",
        "you_before_Accepted_By_Passenger", "no-data-1" },
    { ErrorType::invalid_Category_you_should_select_low_Category_Priority,
        "invalid_Category_you_should_select_low_Category_Priority",
        "invalid_Category_you_should_select_low_Category_Priority", "no-data-1" },
    { ErrorType::Tavro_Service_Not_Working_Now, "Tavro_Service_Not_Working_Now",
        "Tavro_Service_Not_Working_Now", "no-data-1" },
};

// Casting an int to Case can give a value with no row, hence the range check. The 33 rows cover 0
// to 32: 21 gives the unauthorized row, while 33 and -1 give nullptr.
const Entry* entryFor(ErrorType::Case value)
{
    const int index = static_cast<int>(value);
    if (index < 0 || index >= static_cast<int>(std::size(entries)))
        return nullptr;
    return &entries[index];
}
} // namespace

// The value is read from the row rather than cast from the number, so a result is always a
// declared case: 32 gives Tavro_Service_Not_Working_Now, 33 gives nothing.
std::optional<ErrorType> ErrorType::fromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue >= static_cast<int>(std::size(entries)))
        return std::nullopt;
    return ErrorType(entries[rawValue].value);
}

const QList<ErrorType>& ErrorType::allCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The list follows the table's order, so position and raw value agree.
    static const QList<ErrorType> cases = [] {
        QList<ErrorType> list;
        for (const Entry& entry : entries)
            list.append(ErrorType(entry.value));
        return list;
    }();
    return cases;
}

QString ErrorType::name() const
{
    const Entry* entry = entryFor(value);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

// An empty result means either a value without a row or a row whose key is nullptr. The key is
// read as UTF-8 because one of them holds U+060C, which Latin-1 cannot express; names and images
// are plain ASCII.
QString ErrorType::messageKey() const
{
    const Entry* entry = entryFor(value);
    return entry && entry->key ? QString::fromUtf8(entry->key) : QString();
}

// Passes the installed lookup to the overload below, so the two special kinds are treated alike in
// both.
QString ErrorType::message() const
{
    return message(NetHooks::tr);
}

QString ErrorType::message(const std::function<QString(const QString&)>& translate) const
{
    if (value == unauthorized)
        return QString();
    if (value == invalid_Category_you_should_select_low_Category_Priority)
        return messageKey();
    // Calling an empty std::function throws, so without a lookup the key itself is the text:
    // NoInternetConnection then gives Internet_connection_error.
    return translate ? translate(messageKey()) : messageKey();
}

// Only the row is checked for null, since every row has an image.
QString ErrorType::imageName() const
{
    const Entry* entry = entryFor(value);
    return entry ? QString::fromLatin1(entry->image) : QString();
}
