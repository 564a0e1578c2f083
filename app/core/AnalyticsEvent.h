#pragma once

#include <QString>

// The closed list of product events, in their fixed order.
enum class AnalyticsEvent {
    userRegistered,
    userLoggedIn,
    userLoggedOut,
    userVerified,
    userDeleteAccount,
    rideSearchInitiated,
    rideSearchResultViewed,
    rideBooked,
    rideCancelled,
    rideScheduled,
    rideFareViewed,
    sendParcelClicked,
    tourismToursClicked,
    driverAcceptedRide,
    rideStarted,
    rideCompleted,
    driverNoShow,
    passengerNoShow,
    paymentInitiated,
    paymentSuccess,
    paymentFailure,
    paymentCancel,
    promoCodeApplied,
    walletRecharge,
    feedbackSubmitted,
    ratingSubmitted,
    pushNotificationClicked,
    sessionTimeout,
};

// The event's name as the analytics service receives it ("User_LoggedIn").
QString analyticsEventName(AnalyticsEvent event);
