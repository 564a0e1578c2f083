/*
 * Gives each app-wide notification one shared constant, so that the code posting it and the code
 * observing it can't drift apart through a mistyped literal.
 */
#pragma once

#include <QString>

// Names of the app-wide notifications that screens post to one another on the
// default notification centre.
namespace AppNotificationNames {
// The text starts with a capital although the constant does not, so use the constant and don't
// retype its name as a string. Being inline, it is one object shared by the source files that
// include this header.
inline const QString profileImageUpdate = QStringLiteral("ProfileImageUpdate");
inline const QString profileDataUpdate = QStringLiteral("ProfileDataUpdate");
inline const QString vc2DidPresent = QStringLiteral("vc2DidPresent");
inline const QString vc2DidDismiss = QStringLiteral("vc2DidDismiss");
inline const QString tripAlertDone = QStringLiteral("tripAlertDone");
inline const QString prebookCreatedDone = QStringLiteral("prebookCreatedDone");
inline const QString findCarpoolingTrip = QStringLiteral("findCarpoolingTrip");
inline const QString updateDriverLocation = QStringLiteral("updateDriverLocation");
inline const QString updateTripStatus = QStringLiteral("updateTripStatus");
inline const QString updateWallet = QStringLiteral("updateWallet");
// A different text from profileDataUpdate, so an observer of one is not told of the other; the
// same holds for the photo name below and profileImageUpdate.
inline const QString userDidUpdateNameNotification
    = QStringLiteral("userDidUpdateNameNotification");
inline const QString userDidUpdatePhotoNotification
    = QStringLiteral("userDidUpdatePhotoNotification");
inline const QString refreshTripsForDriverNotification
    = QStringLiteral("refreshTripsForDriverNotification");
inline const QString refreshReservationsForPassengerNotification
    = QStringLiteral("refreshReservationsForPassengerNotification");
inline const QString refreshPrebookingForPassengerNotification
    = QStringLiteral("refreshPrebookingForPassengerNotification");
// Defined by their owners, listed here so every name is in one place.
inline const QString isChangeUserType = QStringLiteral("isChangeUserType");
// Here the text differs from the constant's name in more than its first letter.
inline const QString asyncPaymentCompleted = QStringLiteral("AsyncPaymentCompletedNotificationKey");
} // namespace AppNotificationNames
