#pragma once

#include "app/BaseVCWithoutBackgroundColor.h"
#include "prebook/core/OfferTripPopupVCDelegate.h"

#include <QLabel>
#include <QPointer>

// A full screen on the app's background colour. When the captain takes an offer of
// the incoming-offer popup it presents, the live ride map opens for that trip.
class BaseVC : public BaseVCWithoutBackgroundColor, public OfferTripPopupVCDelegate {
    Q_OBJECT
public:
    explicit BaseVC(const QColor& statusColor, QWidget* parent = nullptr);

    // A decorative image view some screens set; absent until then.
    QPointer<QLabel> shapeImageView;

    void offerTripPopupDidAccept(const TripDetailsCodableModel& trip) override;

protected:
    void viewDidLoad() override;
};
