#pragma once

#include "prebook/core/OfferTripModel.h"
#include "ui/BaseTableViewCell.h"

#include <QPointer>
#include <optional>

class ImageView;
class MainRateView;
class QLabel;
class QPushButton;
class QWidget;

// A captain's row for one pending instant request, with an accept button that hands the
// offer to its delegate, a DriverPendingTripRequestDelegate.
class DriverPendingTripRequest : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit DriverPendingTripRequest(QWidget* parent = nullptr);

    QLabel* passengerNameLabel = nullptr;
    ImageView* passengerImageView = nullptr;
    MainRateView* ratingView = nullptr;
    QLabel* tripPriceLabel = nullptr;
    QLabel* sourcePlaceLabel = nullptr;
    QLabel* destinationPlaceLabel = nullptr;
    QPushButton* acceptButton = nullptr;
    QWidget* roundedView = nullptr;
    QPointer<QObject> delegate;
    std::optional<OfferTripModel> offerRequest;

    // Shows the offer: name, photo, stars, price and both captions.
    void fill(const std::optional<OfferTripModel>& offer);
    void acceptTrip();

protected:
    void awakeFromNib() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
