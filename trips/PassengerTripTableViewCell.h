#pragma once

#include "carpool/core/CarpoolingTripItem.h"
#include "prebook/core/PrebookingTripItemModel.h"
#include "trips/core/TripItemModel.h"
#include "trips/core/TripTypesApis.h"

#include <QLabel>
#include <QWidget>
#include <optional>

class ImageView;

// One row of a trip list: car, route, date, price, seats and the status ribbon in
// the card's corner. Filled from whichever row record the list holds.
class PassengerTripTableViewCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 180;

    explicit PassengerTripTableViewCell(QWidget* parent = nullptr);

    ImageView* carImageView = nullptr;
    QLabel* dropOffCaptionLabel = nullptr;
    QLabel* pickupCaptionLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* tripPriceLabel = nullptr;
    QLabel* carNameLabel = nullptr;
    QLabel* carDescLabel = nullptr;
    QLabel* tripIdLabel = nullptr;
    QLabel* availableSeatsCount = nullptr;
    QLabel* tripStatusImageView = nullptr;

    void configure(const PrebookingTripItemModel& row);
    void configure(const CarpoolingTripItem& row, const TripTypesApis& kind);
    void configure(const TripItemModel& row);

    // A text blank once trimmed hides the ribbon; otherwise it shows the text on the
    // status image tinted with the colour. A missing image leaves the ribbon as it was.
    void setStatus(const std::optional<QString>& text, const std::optional<QString>& colorHex);

    // The status text of a row: its TripStatuses title, else the server's name.
    static QString statusText(const std::optional<qint64>& statusId,
        const std::optional<QString>& nameEN, const std::optional<QString>& nameLT);
    // "%0.2f_SAR" with the cost (0 when absent).
    static QString priceText(const std::optional<double>& cost);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reset();
    void setCommon(const std::optional<QString>& carName, const std::optional<QString>& image,
        const std::optional<QString>& from, const std::optional<QString>& to,
        const std::optional<double>& cost, const std::optional<QString>& date);
    QWidget* contentView = nullptr;
};
