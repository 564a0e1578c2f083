#pragma once

#include "platform/PriceModel.h"
#include "trips/TripSectionCard.h"

#include <QList>
#include <QVBoxLayout>

// The bill card: one title and value row per price row, with a dashed line before
// the total when asked.
class TripBillView : public TripSectionCard {
    Q_OBJECT
public:
    explicit TripBillView(QWidget* parent = nullptr);

    QVBoxLayout* billInfoStackView = nullptr;

    void configure(const QList<PriceModel>& rows, bool separatesTotal);
    // The value with its unit: "12.50 SAR", "2  Seats", the value alone without a unit.
    static QString valueText(const PriceModel& row);
};
