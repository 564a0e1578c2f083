#pragma once

#include "chat/core/ChatPartner.h"
#include "platform/Location.h"
#include "platform/PriceModel.h"

#include <QList>
#include <QString>

class ViewController;

// What the live ride presenter asks of its map screen.
class UberMapPresenterDelegate {
public:
    virtual ~UberMapPresenterDelegate() = default;

    // The screen's navigation title.
    virtual void setScreenTitle(const QString& title) = 0;
    virtual void showCaptainLayout() = 0;
    virtual void showPassengerLayout() = 0;
    virtual void refreshPopup() = 0;
    // kind: 1 pending, 2 started; the kilometres first, the minutes second.
    virtual void updateRouteInfo(qint64 status, double distanceKm, double minutes) = 0;
    virtual void updateSourceMarker(
        const Location& location, const QString& title, const QString& icon)
        = 0;
    virtual void updateDestinationMarker(
        const Location& location, const QString& title, const QString& icon)
        = 0;
    virtual void clearRoute() = 0;
    virtual void drawRoute(const QString& points, const Location& from, const Location& to) = 0;
    virtual void enableTripActionButton() = 0;
    virtual void showBill(const QList<PriceModel>& rows) = 0;
    // Leaves the ride: the screen's navigation stack back at its root.
    virtual void popToRoot() = 0;
    // The screen itself, for the calls placed from it; nullptr for none.
    virtual ViewController* screen() { return nullptr; }
    // The chat with the other side of the trip, over the ride.
    virtual void openChat(const ChatPartner& partner) = 0;
};
