#pragma once

#include "platform/PriceModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The server's price breakdown of one trip, in Saudi riyals. Every field is optional.
struct TripCostCalculatorResponse {
    std::optional<double> durationInSeconds;
    std::optional<bool> isConsumerCommissionPercentage;
    std::optional<double> consumerCommissionValue;
    std::optional<double> realCostWithoutCommission;
    std::optional<double> kMPrice;
    std::optional<double> airportAdditionalFees;
    std::optional<bool> isPercentageCoupon;
    std::optional<double> captainPounce;
    std::optional<qint64> airportId;
    std::optional<QString> coupon;
    std::optional<double> vATPercentage;
    std::optional<double> appPercentage;
    std::optional<double> minimumPay;
    std::optional<double> couponValue;
    std::optional<double> realCost;
    std::optional<double> expectedDistance;
    std::optional<qint64> consumerCommissionId;
    std::optional<double> transportAuthorityFee;
    std::optional<double> appPercentageValue;
    std::optional<double> expectedCost;
    std::optional<double> additionalFees;
    std::optional<double> cancelationCost;
    std::optional<double> vatAmount;

    static std::optional<TripCostCalculatorResponse> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The passenger's bill: [coupon discount,] payment, total. Amounts "%.2f",
    // rounded; an absent amount reads as 0.
    QList<PriceModel> passengerRows(const PriceModel& paymentRow) const;
    // The captain's bill: always the same six rows.
    QList<PriceModel> captainRows() const;

    bool operator==(const TripCostCalculatorResponse&) const = default;
};
