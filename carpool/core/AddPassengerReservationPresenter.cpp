/*
 * Runs the booking of seats for a passenger whom the captain looks up by phone. A search either
 * finds a registered user, who is kept in passenger, or reports an unknown number, which leaves
 * passenger empty; addReservation later reads that state to decide which phone and gender to send.
 * The seat count and total cost change together through updateCost, which also tells the screen.
 * The screen may go away while a request is running, so it is fetched anew and tested before each
 * direct call to it.
 */
#include "carpool/core/AddPassengerReservationPresenter.h"

#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"
#include "net/DriverTripRoutes.h"
#include "net/NetHooks.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"

AddPassengerReservationPresenter::AddPassengerReservationPresenter(
    QObject* screen, const std::optional<TripDetailsCodableModel>& trip, QObject* parent)
    : QObject(parent)
    , trip(trip)
    , delegate(screen)
{
    totalCost = seatPrice();
    updateCost();
}

AddPassengerReservationPresenterDelegate* AddPassengerReservationPresenter::screen() const
{
    return delegate.get();
}

double AddPassengerReservationPresenter::seatPrice() const
{
    if (!trip || !trip->tripCostCalculatorResponse)
        return 0;
    return trip->tripCostCalculatorResponse->realCost.value_or(0);
}

// Recomputes the total from the seat price instead of adding to the old total, so repeated changes
// do not build up rounding errors. With a price of 25.5 and 3 seats the total is 76.5. The total
// is stored even when no screen is there to show it.
void AddPassengerReservationPresenter::updateCost()
{
    totalCost = seatPrice() * double(bookedSeats);
    if (AddPassengerReservationPresenterDelegate* d = screen())
        d->showCost(bookedSeats, totalCost);
}

void AddPassengerReservationPresenter::increaseSeats()
{
    // Without a known number of free seats the count cannot grow. With 3 free seats, the step from
    // 2 to 3 passes and the next one is ignored.
    if (!trip || !trip->availableSeat || bookedSeats >= *trip->availableSeat)
        return;
    ++bookedSeats;
    updateCost();
}

void AddPassengerReservationPresenter::decreaseSeats()
{
    // A reservation holds at least one seat, so the count stops at 1.
    if (bookedSeats <= 1)
        return;
    --bookedSeats;
    updateCost();
}

void AddPassengerReservationPresenter::fail(const QString& message)
{
    delegate.feedback().showErrorWithMessage(message);
}

void AddPassengerReservationPresenter::searchPassenger(
    const QString& regionCode, const QString& phone)
{
    const QString field = QStringLiteral("phone_placeholder");
    // An empty phone is answered with its own message before the format is checked against the
    // region.
    if (const std::optional<MyValidationError> empty = validateRequiredField(phone, field)) {
        fail(empty->message());
        return;
    }
    const MyValidation::PhoneResult checked
        = MyValidation::validatePhoneNumber(regionCode, phone, field);
    if (checked.error) {
        fail(checked.error->message());
        return;
    }
    delegate.feedback().showLoader();
    // The reply only fills the form: it is never stored or logged.
    requestModel<UserModel>(
        UserRoutes::getUserByPhone(checked.e164), this,
        [this](const AnyModel& reply) {
            AddPassengerReservationPresenterDelegate* d = screen();
            if (d)
                delegate.feedback().dismissLoader();
            const std::optional<UserModel> found = reply.as<UserModel>();
            if (!found)
                return;
            // Kept before the form opens, because addReservation takes the phone and gender from
            // here. It is kept even if the screen has gone.
            passenger = found;
            if (d)
                d->showPassengerForm(passenger, false);
        },
        [this](const CustomAPIError& error) {
            AddPassengerReservationPresenterDelegate* d = screen();
            if (d)
                delegate.feedback().dismissLoader();
            // An unknown number is a normal outcome and shows no error. The passenger of an
            // earlier search is dropped first, or the new person would be booked under that user's
            // phone; then the form opens empty for a new user.
            if (error == CustomAPIError::notRegisteredYet) {
                passenger.reset();
                if (d)
                    d->showPassengerForm(std::nullopt, true);
                return;
            }
            fail(error.message());
        });
}

// Checks the form in a fixed order (name, email, gender), stops at the first problem with its
// message, and otherwise sends the booking with the current seats and total.
void AddPassengerReservationPresenter::addReservation(const std::optional<QString>& name,
    const std::optional<QString>& email, const QString& regionCode, const QString& phoneKey,
    const QString& phone, std::optional<bool> isMale)
{
    if (isSending)
        return;
    QString number
        = MyValidation::validatePhoneNumber(regionCode, phone, QStringLiteral("phone_placeholder"))
              .nationalNumber;
    QString key = phoneKey;
    // A found passenger's stored number and key replace the typed ones, each on its own: if the
    // account has a number but no key, the key from the form is kept.
    if (passenger && passenger->phoneNumber)
        number = *passenger->phoneNumber;
    if (passenger && passenger->phoneKey)
        key = *passenger->phoneKey;

    if (const std::optional<MyValidationError> empty
        = validateRequiredField(name, QStringLiteral("name_placeholder"))) {
        fail(empty->message());
        return;
    }
    // The email may be left out. Blank text skips the check, and anything else has to be a valid
    // address.
    if (email && !email->trimmed().isEmpty()) {
        if (const std::optional<MyValidationError> invalid
            = MyValidation::validateEmail(email, QStringLiteral("email_placeholder"))) {
            fail(invalid->message());
            return;
        }
    }
    // A new passenger's gender is only what the captain chose: none chosen, nothing sent.
    if (!passenger && !isMale) {
        fail(NetHooks::tr(QStringLiteral("enter_field")) + QLatin1Char(' ')
            + NetHooks::tr(QStringLiteral("gender_title")));
        return;
    }
    // The choice on the form wins, then the found passenger's stored gender, then true. A found
    // passenger stored as false, with no choice shown, is sent as false.
    const bool male = isMale.value_or(passenger ? passenger->gender.value_or(true) : true);
    sendReservation(Parameters {
        { QStringLiteral("Name"), name.value_or(QString()) },
        { QStringLiteral("Email"), email.value_or(QString()) },
        { QStringLiteral("PhoneNumber"), number },
        { QStringLiteral("PhoneKey"), key },
        { QStringLiteral("TripId"), trip && trip->tripId ? *trip->tripId : qint64(0) },
        { QStringLiteral("SeatCount"), bookedSeats },
        { QStringLiteral("SeatsCost"), totalCost },
        { QStringLiteral("Gender"), male },
        { QStringLiteral("IsSaudi"), false },
    });
}

void AddPassengerReservationPresenter::sendReservation(const Parameters& parameters)
{
    // Set before the request starts, so a second tap is turned away at the top of addReservation.
    // Both answers clear it first, whether or not the screen is still there; an outcome that left
    // it set would block further reservations.
    isSending = true;
    delegate.feedback().showLoader();
    requestModel<TripDetailsCodableModel>(
        DriverTripRoutes::AddReservationForNewUser(parameters), this,
        [this](const AnyModel&) {
            isSending = false;
            if (AddPassengerReservationPresenterDelegate* d = screen()) {
                delegate.feedback().dismissLoader();
                d->reservationAdded();
            }
        },
        [this](const CustomAPIError& error) {
            isSending = false;
            delegate.feedback().dismissLoader();
            fail(error.message());
        });
}

void AddPassengerReservationPresenter::resetSearch()
{
    // The count goes back to 1 before updateCost, so the screen gets the price of one seat before
    // it returns to the search.
    bookedSeats = 1;
    updateCost();
    totalCost = seatPrice();
    if (AddPassengerReservationPresenterDelegate* d = screen())
        d->showSearch();
}
