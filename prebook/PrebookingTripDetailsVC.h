#pragma once

#include "app/ViewControllerWithTitle.h"

// Prebooked trip details with offers.
class PrebookingTripDetailsVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    explicit PrebookingTripDetailsVC(qint64 tripId);

    qint64 tripId() const { return id; }

private:
    qint64 id;
};
