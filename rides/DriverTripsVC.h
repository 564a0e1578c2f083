#pragma once

#include "rides/SectionPagerVC.h"

struct Notification;

// The captain's trips tab: his current and his previous trips.
class DriverTripsVC : public SectionPagerVC {
    Q_OBJECT
public:
    DriverTripsVC(const QString& title, const QColor& statusColor);
    ~DriverTripsVC() override;

    // Both lists start again from their first page.
    void refreshTripsWithNotification(const Notification& notification);

protected:
    void viewDidLoad() override;
};
