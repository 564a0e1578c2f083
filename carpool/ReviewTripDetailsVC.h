#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/DonePopupVCDelegate.h"

// The captain's carpool trip review, of the record the creation form assembled.
class ReviewTripDetailsVC : public ViewControllerWithTitle, public DonePopupVCDelegate {
    Q_OBJECT
public:
    explicit ReviewTripDetailsVC(const TripDetailsCodableModel& tripDetails = {});
    TripDetailsCodableModel tripDetails;
    void didTapDoneButton(DoneTypes type) override { Q_UNUSED(type); }
};
