#pragma once

#include "trips/PassengerTripListTabsVC.h"

// The root of the passenger offers tab: his current and previous prebooked trip
// requests as two pages under a two-segment strip. Both lists start again from
// their first page on "refreshPrebookingForPassengerNotification".
class PassengerOffersVC : public PassengerTripListTabsVC {
    Q_OBJECT
public:
    PassengerOffersVC(const QString& titleKey, const QColor& statusColor);

protected:
    void viewWillDisappear(bool animated) override;
};
