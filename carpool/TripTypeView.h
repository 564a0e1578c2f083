#pragma once

#include "prebook/core/PrebookingTripTypeEnum.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;

// One answer of a route search as a card: its title, price, count, hint and picture.
class TripTypeView : public QWidget {
    Q_OBJECT
public:
    explicit TripTypeView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> priceLabel;
    QPointer<QLabel> seatsLabel;
    QPointer<QLabel> carpoolingHintLabel;
    QPointer<QLabel> carTypeImageView;
    std::optional<PrebookingTripTypeEnum> tripType;

    // Fills the card from tripType; without one every text and the picture are cleared.
    void configure();
    // The asset name of the picture shown, empty when none.
    QString imageName() const { return image; }

private:
    QString image;
};
