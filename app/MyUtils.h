#pragma once

#include "trips/core/ReservationStatus.h"

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <optional>

// Shared rules of the trip screens on reservation statuses, and the app-wide
// keyboard toolbar settings.
class MyUtils {
public:
    // The keyboard toolbar's look and behaviour; again after a language change so
    // that its done title follows the language.
    static void configureKeyboardManager();

    static QString reservationStatusText(ReservationStatus status);
    // The metadata's colour for the status; "#FFCA28" when the metadata has none.
    static QColor statusColor(ReservationStatus status);
    // None for a code outside 1 to 6.
    static std::optional<ReservationStatus> reservationStatus(qint64 code);

    // The buttons of a passenger's row in a captain's trip. An absent trip or
    // reservation status code counts as pending (1).
    static bool shouldHideCallAndChat(
        std::optional<qint64> tripStatusId, std::optional<qint64> reservationStatusId);
    static bool shouldHideRate(std::optional<qint64> tripStatusId,
        std::optional<qint64> reservationStatusId, bool isRated);
    static bool shouldHideAcceptReject(
        std::optional<qint64> tripStatusId, std::optional<qint64> reservationStatusId);
};
