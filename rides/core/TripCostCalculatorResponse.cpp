/*
 * Converts the server's price breakdown between JSON and optional fields, and lays parts of it out
 * as bills for the passenger and the captain. No price is computed here: the rows show the
 * server's own figures, formatted by one shared helper. The JSON side keeps absent amounts
 * distinct from zero, while the bills show both as zero. Many fields are carried through without
 * appearing in either bill.
 */
#include "rides/core/TripCostCalculatorResponse.h"

#include "net/JsonReader.h"

namespace {
// Turns one amount into a row with two decimals: 12.346 becomes "12.35" and an absent amount
// "0.00". The rounding touches only the text, so the stored field keeps its full value.
PriceModel priceRow(const QString& title, const std::optional<double>& amount)
{
    return { title, QString::asprintf("%.2f", amount.value_or(0.0)), MeasureType::price };
}
} // namespace

std::optional<TripCostCalculatorResponse> TripCostCalculatorResponse::fromJson(
    const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripCostCalculatorResponse out;
    out.durationInSeconds = r.number(QStringLiteral("DurationInSeconds"));
    out.isConsumerCommissionPercentage
        = r.boolean(QStringLiteral("IsConsumerCommissionPercentage"));
    out.consumerCommissionValue = r.number(QStringLiteral("ConsumerCommissionValue"));
    out.realCostWithoutCommission = r.number(QStringLiteral("RealCostWithoutCommission"));
    out.kMPrice = r.number(QStringLiteral("KMPrice"));
    out.airportAdditionalFees = r.number(QStringLiteral("AirportAdditionalFees"));
    out.isPercentageCoupon = r.boolean(QStringLiteral("IsPercentageCoupon"));
    out.captainPounce = r.number(QStringLiteral("CaptainPounce"));
    out.airportId = r.integer64(QStringLiteral("AirportId"));
    out.coupon = r.string(QStringLiteral("Coupon"));
    out.vATPercentage = r.number(QStringLiteral("VATPercentage"));
    out.appPercentage = r.number(QStringLiteral("AppPercentage"));
    out.minimumPay = r.number(QStringLiteral("MinimumPay"));
    out.couponValue = r.number(QStringLiteral("CouponValue"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.expectedDistance = r.number(QStringLiteral("ExpectedDistance"));
    out.consumerCommissionId = r.integer64(QStringLiteral("ConsumerCommissionId"));
    out.transportAuthorityFee = r.number(QStringLiteral("TransportAuthorityFee"));
    out.appPercentageValue = r.number(QStringLiteral("AppPercentageValue"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    out.additionalFees = r.number(QStringLiteral("AdditionalFees"));
    out.cancelationCost = r.number(QStringLiteral("CancelationCost"));
    // The server spells this key "VatAmount" but the percentage "VATPercentage". JSON keys are
    // case-sensitive, so the two spellings must not be unified.
    out.vatAmount = r.number(QStringLiteral("VatAmount"));
    // Checked once after the last read, so a single wrongly typed field rejects the whole
    // breakdown instead of producing a bill with a false zero.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TripCostCalculatorResponse::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("DurationInSeconds"), durationInSeconds);
    w.put(QStringLiteral("IsConsumerCommissionPercentage"), isConsumerCommissionPercentage);
    w.put(QStringLiteral("ConsumerCommissionValue"), consumerCommissionValue);
    w.put(QStringLiteral("RealCostWithoutCommission"), realCostWithoutCommission);
    w.put(QStringLiteral("KMPrice"), kMPrice);
    w.put(QStringLiteral("AirportAdditionalFees"), airportAdditionalFees);
    w.put(QStringLiteral("IsPercentageCoupon"), isPercentageCoupon);
    w.put(QStringLiteral("CaptainPounce"), captainPounce);
    w.put(QStringLiteral("AirportId"), airportId);
    w.put(QStringLiteral("Coupon"), coupon);
    w.put(QStringLiteral("VATPercentage"), vATPercentage);
    w.put(QStringLiteral("AppPercentage"), appPercentage);
    w.put(QStringLiteral("MinimumPay"), minimumPay);
    w.put(QStringLiteral("CouponValue"), couponValue);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("ExpectedDistance"), expectedDistance);
    w.put(QStringLiteral("ConsumerCommissionId"), consumerCommissionId);
    w.put(QStringLiteral("TransportAuthorityFee"), transportAuthorityFee);
    w.put(QStringLiteral("AppPercentageValue"), appPercentageValue);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("AdditionalFees"), additionalFees);
    w.put(QStringLiteral("CancelationCost"), cancelationCost);
    w.put(QStringLiteral("VatAmount"), vatAmount);
    return w.result();
}

// With couponValue 5 and realCost 40 the rows are discount "5.00", the payment row, total "40.00";
// with couponValue 0 or absent only the last two remain. The payment row is inserted as given, so
// its amount text is the caller's to format.
QList<PriceModel> TripCostCalculatorResponse::passengerRows(const PriceModel& paymentRow) const
{
    QList<PriceModel> rows { paymentRow,
        priceRow(QStringLiteral("total_price_for_passenger"), realCost) };
    // Presence is tested before the value is read. The discount goes in front, so the total stays
    // the last row in both cases.
    if (couponValue && *couponValue > 0)
        rows.prepend(priceRow(QStringLiteral("copoun_discount"), couponValue));
    return rows;
}

// Each row reads its own field and nothing is summed, so the rows need not add up to the total.
// The commission row uses appPercentageValue, not appPercentage, and the net row uses
// realCostWithoutCommission. Unlike the coupon row of the passenger's bill, a zero fee keeps its
// row: an absent airportAdditionalFees shows as "0.00".
QList<PriceModel> TripCostCalculatorResponse::captainRows() const
{
    return {
        priceRow(QStringLiteral("airport_or_station_fee"), airportAdditionalFees),
        priceRow(QStringLiteral("transport_authority_fee"), transportAuthorityFee),
        priceRow(QStringLiteral("tavro_commission"), appPercentageValue),
        priceRow(QStringLiteral("vat_tax"), vatAmount),
        priceRow(QStringLiteral("captain_net_amount"), realCostWithoutCommission),
        priceRow(QStringLiteral("total_price_for_passenger"), realCost),
    };
}
