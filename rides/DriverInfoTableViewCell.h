#pragma once

#include "prebook/core/OfferTripModel.h"
#include "ui/BaseTableViewCell.h"

#include <QPointer>
#include <optional>

class ImageView;
class MainRateView;
class QLabel;
class QPushButton;

// The offer waiting popup's row once a captain took the offer: the captain and his car
// from the offer's reservation, how far he is from the pickup, and buttons to call him,
// track him or go to the trips. Reports to its delegate, an OfferTripPopupDelegate.
class DriverInfoTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit DriverInfoTableViewCell(QWidget* parent = nullptr);

    QPushButton* myTripsButton = nullptr;
    QLabel* driverInfoTitleLabel = nullptr;
    QLabel* carModelLabel = nullptr;
    QLabel* carInfoLabel = nullptr;
    ImageView* carImageView = nullptr;
    QLabel* driverNameLabel = nullptr;
    ImageView* driverImageView = nullptr;
    MainRateView* rateView = nullptr;
    QLabel* arriveTimeLabel = nullptr;
    QPushButton* trackButton = nullptr;
    QPushButton* callButton = nullptr;
    QPointer<QObject> delegate;
    std::optional<OfferTripModel> offerRequest;

    void fillCaptain();
    void requestArrivalTime();
    // Metres below 1000, else whole kilometres rounded half away from zero, with "M" or
    // "KM": "Trip Time 05 Minutes | Trip Distance 12.00 KM".
    static QString arrivalText(double durationSeconds, double metres);

    void callCaptain();
    void goToMyTrips();
    void trackCaptain();

protected:
    void awakeFromNib() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
