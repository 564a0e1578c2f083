#pragma once

#include "prebook/core/OfferTripCodableModel.h"

#include <QPointer>
#include <QWidget>

class ImageView;
class OfferTripCell;
class QLabel;
class QPushButton;

// Told of the two buttons of an offer row.
class OfferTripCellDelegate {
public:
    virtual ~OfferTripCellDelegate() = default;
    virtual void offerCellDidTapAccept(OfferTripCell* cell) = 0;
    virtual void offerCellDidTapReject(OfferTripCell* cell) = 0;
};

// One instant offer in the captain's popup: the passenger, the route, the payment
// type, the price, and accept and reject.
class OfferTripCell : public QWidget {
    Q_OBJECT
public:
    explicit OfferTripCell(QWidget* parent = nullptr);

    QPointer<ImageView> passengerPhoto;
    QPointer<QLabel> passengerNameLabel;
    QPointer<QLabel> totalRateLabel;
    QPointer<QLabel> tripsCountLabel;
    QPointer<QLabel> paymentTypeLabel;
    QPointer<QLabel> tripPriceLabel;
    QPointer<QLabel> fromLabel;
    QPointer<QLabel> toLabel;
    QPointer<QPushButton> acceptButton;
    QPointer<QPushButton> rejectButton;
    OfferTripCellDelegate* delegate = nullptr;

    void configure(const OfferTripCodableModel& offer);
    void accept();
    void reject();
};
