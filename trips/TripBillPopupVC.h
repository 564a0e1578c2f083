#pragma once

#include "app/BasePopupVC.h"
#include "platform/PriceModel.h"
#include "trips/TripBillView.h"
#include "trips/core/TripBillPopupVCDelegate.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

// The end-of-trip bill with a button to rate the other party. A touch outside the
// card leaves the finished ride for the opener's root screen.
class TripBillPopupVC : public BasePopupVC {
    Q_OBJECT
public:
    TripBillPopupVC(const QList<PriceModel>& tripBill, bool isRateDriver);

    QLabel* titleLabel = nullptr;
    TripBillView* tripBillView = nullptr;
    QPushButton* rateButton = nullptr;
    // The presenting screen; told of the rate tap when it takes TripBillPopupVCDelegate.
    QPointer<QObject> delegate;
    const QList<PriceModel> tripBill;
    const bool isRateDriver;

    void rate();

protected:
    void viewDidLoad() override;
    void mousePressEvent(QMouseEvent* event) override;
};
