#pragma once

#include "trips/core/TripModel.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <optional>

class NavigationController;

// One received or tapped push: its user info, the trip id and type code read from
// it, and the navigation controller that was on top when it arrived.
class NotificationManager {
public:
    // Captures the top-most screen's navigation controller of the key window, keeps
    // the user info and parses it.
    explicit NotificationManager(const QVariantMap& userInfo);

    // Fills tripId and notificationTypeId from "TripId" and "NotificationType": a
    // whole number, or base-10 text with one optional sign; anything else leaves the
    // field absent.
    void parsePayload();

    // Shows the captured navigation bar and hands the push to the navigation hub's
    // routing by type code (0 when absent, which routes nowhere); nothing without a
    // navigation controller.
    void route() const;

    QPointer<NavigationController> navigationController;
    std::optional<QVariantMap> notification;
    std::optional<qint64> notificationTypeId;
    std::optional<qint64> tripId;
    // Not filled from a push; kept for screens that set them.
    std::optional<TripModel> trip;
    std::optional<QString> title;
    std::optional<QString> body;
};
