/*
 * Sets up the keyboard toolbar and answers what the trip screens ask about a reservation: its
 * text, its colour and which buttons to hide. The three shouldHide rules take raw optional codes,
 * replace an absent one with pending, and hide their buttons whenever the user is a passenger.
 * Colours come from the metadata in AppConstants, so they can change once that is loaded.
 */
#include "app/MyUtils.h"

#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "platform/KeyboardManager.h"
#include "platform/PlatformCalls.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

namespace {
// Trip status codes the rules look at.
constexpr qint64 tripPending = 1;
// Together with pending, the only trip state in which calling and chatting stay open.
constexpr qint64 tripStarted = 2;

// Reads the user type at each call, so a switch of mode shows in the next answer. Any type other
// than passenger is treated as the captain by the rules below.
bool passengerMode()
{
    return AppUser::shared().userType() == UserType::passenger;
}
} // namespace

void MyUtils::configureKeyboardManager()
{
    KeyboardManager& keyboard = KeyboardManager::shared();
    keyboard.setToolbarUsesTextFieldTintColor(true);
    keyboard.setToolbarTintColor(AppColors::main().rgba());
    keyboard.setToolbarBarTintColor(AppColors::background().rgba());
    keyboard.setPreviousNextHidden(true);
    keyboard.setToolbarManageBehaviour(KeyboardManager::ToolbarManageBehaviour::byPosition);
    // The text is looked up now and handed over as a finished string, which is why a language
    // change has to run this method again, after the new language is stored.
    keyboard.setDoneButtonTitle(L(QStringLiteral("done")));
    keyboard.setPlaceholderHidden(true);
    // The font is passed by name, put together from the family prefix and the weight's case name.
    keyboard.setPlaceholderFont(
        QStringLiteral("Somar-") + AppFont::caseName(AppFont::Weight::regular), 16);
    keyboard.setPlaceholderColor(AppColors::slate().rgba());
    keyboard.setPlaceholderButtonColor(AppColors::navy().rgba());
    keyboard.setPlayInputClicks(true);
    PlatformCalls::record(QStringLiteral("MyUtils.configureKeyboardManager"));
}

QString MyUtils::reservationStatusText(ReservationStatus status)
{
    switch (status) {
    case ReservationStatus::pending:
        return L(QStringLiteral("reservation_status_pending"));
    case ReservationStatus::accepted:
        return L(QStringLiteral("reservation_status_accepted"));
    case ReservationStatus::rejected:
        return L(QStringLiteral("reservation_status_rejected"));
    case ReservationStatus::canceled:
        return L(QStringLiteral("reservation_status_canceled"));
    case ReservationStatus::finished:
        return L(QStringLiteral("reservation_status_finished"));
    case ReservationStatus::ratedByPassenger:
        return L(QStringLiteral("reservation_status_rated_by_passenger"));
    }
    // Reached only by a value outside the listed cases, for example one cast from an unchecked
    // number; the text is then empty.
    return {};
}

QColor MyUtils::statusColor(ReservationStatus status)
{
    static const QColor fallback = AppColors::fromHex(QStringLiteral("#FFCA28"));
    // Bound by reference, so the lists are not copied for each lookup.
    const auto& metaData = AppConstants::shared().appMetaData;
    if (!metaData || !metaData->statuses)
        return fallback;
    for (const Statuses& entry : *metaData->statuses) {
        // The first entry with a matching id decides: if it has no colour, the fallback is
        // returned without looking at later entries.
        if (entry.id == qint64(status))
            return entry.color ? AppColors::fromHex(*entry.color) : fallback;
    }
    return fallback;
}

// The range check comes before the cast, so an unknown code never becomes a ReservationStatus. It
// relies on pending and ratedByPassenger being the lowest and highest values, with no gaps between
// them.
std::optional<ReservationStatus> MyUtils::reservationStatus(qint64 code)
{
    if (code < qint64(ReservationStatus::pending)
        || code > qint64(ReservationStatus::ratedByPassenger))
        return std::nullopt;
    return static_cast<ReservationStatus>(code);
}

bool MyUtils::shouldHideCallAndChat(
    std::optional<qint64> tripStatusId, std::optional<qint64> reservationStatusId)
{
    const qint64 trip = tripStatusId.value_or(tripPending);
    // An unknown reservation code gives nullopt, which differs from accepted and so hides the
    // buttons. For a captain with an accepted reservation, trip code 2 shows them and trip code 3
    // hides them. An absent reservation code counts as pending and hides them too.
    return passengerMode()
        || reservationStatus(reservationStatusId.value_or(1)) != ReservationStatus::accepted
        || (trip != tripPending && trip != tripStarted);
}

bool MyUtils::shouldHideRate(
    std::optional<qint64> tripStatusId, std::optional<qint64> reservationStatusId, bool isRated)
{
    Q_UNUSED(tripStatusId); // the rate button does not depend on the trip's state
    // The captain can rate only a finished reservation that is not yet rated; ratedByPassenger is
    // a different status and hides the button.
    return reservationStatus(reservationStatusId.value_or(1)) != ReservationStatus::finished
        || isRated || passengerMode();
}

bool MyUtils::shouldHideAcceptReject(
    std::optional<qint64> tripStatusId, std::optional<qint64> reservationStatusId)
{
    // Works on the raw code instead of the enum. For a captain, two absent codes become 1 and 1,
    // so the buttons show; reservation code 3, or trip code 2, hides them.
    const qint64 reservation = reservationStatusId.value_or(1);
    return passengerMode() || (reservation >= 2 && reservation <= 6)
        || tripStatusId.value_or(tripPending) != tripPending;
}
