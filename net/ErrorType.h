#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The kind of a list screen's empty or failed state, with its text and picture.
// The raw value is the kind's position in this order (1 no connection, 21
// unauthorized, 22 internal server error), as failure banners report it.
class ErrorType {
public:
    enum Case : int {
        NoDataFound = 0,
        NoInternetConnection = 1,
        ServerError = 2,
        NoAlerts = 3,
        NoSubjects = 4,
        NoCourses = 5,
        NoLectures = 6,
        NoTransactions = 7,
        NoNotifications = 8,
        NoCars = 9,
        NoRates = 10,
        NoFaqsFound = 11,
        NoOffersFound = 12,
        noChat = 13,
        NoPreviousPrebookedTrips = 14,
        NoCurrentPrebookedTrips = 15,
        NoPreviousCarpoolingTrips = 16,
        NoCurrentCarpoolingTrips = 17,
        NoPreviousReservationsTrips = 18,
        NoCurrentReservationsTrips = 19,
        NoPrebookedTrips = 20,
        unauthorized = 21,
        internalServerError = 22,
        noTourGuides = 23,
        noTourismPrograms = 24,
        you_already_expert = 25,
        phone_not_verified = 26,
        you_can_not_tour_twice = 27,
        tourism_expert_not_available = 28,
        user_cant_make_tour_reservation_on_this_tour = 29,
        you_before_Accepted_By_Passenger = 30,
        invalid_Category_you_should_select_low_Category_Priority = 31,
        Tavro_Service_Not_Working_Now = 32,
    };

    constexpr ErrorType(Case value)
        : value(value)
    {
    }
    static std::optional<ErrorType> fromRawValue(int rawValue);
    static const QList<ErrorType>& allCases();

    int rawValue() const { return value; }
    operator Case() const { return value; }

    // The case's name as written above.
    QString name() const;
    // The localization key of the text; empty for unauthorized, whose text is empty.
    QString messageKey() const;
    // The text in the current language. unauthorized gives the empty text, and the
    // invalid-category kind gives its key unchanged.
    QString message() const;
    // The same with the given lookup in place of the installed one.
    QString message(const std::function<QString(const QString&)>& translate) const;
    // The image asset: "no-wifi", "server-error" or "no-data-1".
    QString imageName() const;

private:
    Case value;
};
