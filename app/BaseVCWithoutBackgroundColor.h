#pragma once

#include "ui/ScreenBase.h"

#include <QColor>
#include <functional>

struct Notification;

// The base of every screen: paints its status colour behind the status bar when it
// appears, and while it is shown to a logged-in user takes live trip updates of the
// realtime hub to the screen on top (the live ride map takes them).
class BaseVCWithoutBackgroundColor : public ScreenBase {
    Q_OBJECT
public:
    explicit BaseVCWithoutBackgroundColor(const QColor& statusColor, QWidget* parent = nullptr);

    QColor statusColor() const { return colour; }
    void setStatusColor(const QColor& statusColor) { colour = statusColor; }

    // Gives the navigation bar, if any, the colour, the "back" indicator and black
    // titles in the regular weight at 25 points.
    virtual void setNavigationBarColor(const QColor& colour);
    // Puts back the app-wide navigation-bar look that setNavigationBarColor changed.
    virtual void resetNavigationBarAppearance();

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // A live trip update while this screen is the top one goes to TripUpdates for it.
    virtual void didReceieveTripUpdate(const Notification& notification);

private:
    QColor colour;
};
