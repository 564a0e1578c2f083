/*
 * Converts another trip record, with its costs, fees, commission and reservations, from and to
 * JSON. Parsing fills the fields one by one and accepts or rejects the record as a whole at the
 * end; writing goes through the same keys. Expected distance is the one number held in single
 * precision, so it passes through a pair of small converters on the way in and out. The commission
 * name is the only value chosen by layout direction.
 */
#include "trips/core/TripDetailsModel.h"

#include "net/JsonReader.h"

#include <QGuiApplication>

namespace {
// Narrows to float and keeps absence as absence. Digits beyond single precision are lost here:
// 12.5 survives exactly, but 12.3 becomes about 12.3000002.
std::optional<float> single(const std::optional<double>& v)
{
    return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}

// The way back to double for the writer. It can't restore what single() dropped, so a distance
// read as 12.3 is written as about 12.3000002.
std::optional<double> widened(const std::optional<float>& v)
{
    return v ? std::optional<double>(*v) : std::nullopt;
}
} // namespace

std::optional<TripDetailsModel> TripDetailsModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TripDetailsModel out;
    out.consumerCommissionValueAmount = r.number(QStringLiteral("ConsumerCommissionValueAmount"));
    // The key without a suffix is the English name. It is not the same as
    // consumerCommissionName(), which picks a language.
    out.consumerCommissionNameEN = r.string(QStringLiteral("ConsumerCommissionName"));
    out.consumerCommissionNameLT = r.string(QStringLiteral("ConsumerCommissionNameLT"));
    out.consumerCommissionId = r.integer64(QStringLiteral("ConsumerCommissionId"));
    out.expectedCost = r.number(QStringLiteral("ExpectedCost"));
    // The driver is a full user record here, and the car further down is a CarsModel.
    // TripDetailsCodableModel reads its "Driver" key as a different type, so the two records can't
    // be swapped although many keys match.
    out.driver = r.model<UserModel>(QStringLiteral("Driver"));
    out.availableSeat = r.integer64(QStringLiteral("AvailableSeat"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.durationInSeconds = r.integer64(QStringLiteral("DurationInSeconds"));
    // Dates and times come under separate keys and are kept as the server's text; nothing here
    // parses or joins them.
    out.endDate = r.string(QStringLiteral("EndDate"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.startTime = r.string(QStringLiteral("StartTime"));
    // A list of nested records, each parsed by its own type. An absent list stays distinct from an
    // empty one.
    out.reservations = r.list<DriverReservationsModel>(QStringLiteral("Reservations"));
    out.realCost = r.number(QStringLiteral("RealCost"));
    out.realCostWithoutCommission = r.number(QStringLiteral("RealCostWithoutCommission"));
    out.captainPounce = r.number(QStringLiteral("CaptainPounce"));
    out.is3PassengerBack = r.boolean(QStringLiteral("Is3PassengerBack"));
    out.distinationCity = r.string(QStringLiteral("DistinationCity"));
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    // The reader delivers a double, so the value is narrowed after reading. Compare it with a
    // tolerance, not for equality with the server's number.
    out.expectedDistance = single(r.number(QStringLiteral("ExpectedDistance")));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.tripStatusId = r.integer64(QStringLiteral("TripStatusId"));
    out.carId = r.integer64(QStringLiteral("CarId"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.description = r.string(QStringLiteral("Description"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    out.endTime = r.string(QStringLiteral("EndTime"));
    out.seatCount = r.integer64(QStringLiteral("SeatCount"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.car = r.model<CarsModel>(QStringLiteral("Car"));
    out.viewsCount = r.integer64(QStringLiteral("ViewsCount"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    out.startDate = r.string(QStringLiteral("StartDate"));
    out.driverId = r.integer64(QStringLiteral("DriverId"));
    out.tripTypeId = r.integer64(QStringLiteral("TripTypeId"));
    out.couponValue = r.number(QStringLiteral("CouponValue"));
    out.minimumPay = r.number(QStringLiteral("MinimumPay"));
    out.percentage = r.number(QStringLiteral("Percentage"));
    // The field starts with a small v, but the key is in capitals at the front. JSON keys are
    // case-sensitive, so the spelling must stay as it is.
    out.vATPercentage = r.number(QStringLiteral("VATPercentage"));
    out.airportAdditionalFees = r.number(QStringLiteral("AirportAdditionalFees"));
    out.transportAuthorityFee = r.number(QStringLiteral("TransportAuthorityFee"));
    // Tested after the last read, so one failure anywhere rejects the record and the caller never
    // sees a partly filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Must list the same keys as fromJson(). Key order has no meaning, since a QJsonObject keeps its
// keys sorted.
QJsonObject TripDetailsModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("ConsumerCommissionValueAmount"), consumerCommissionValueAmount);
    w.put(QStringLiteral("ConsumerCommissionName"), consumerCommissionNameEN);
    w.put(QStringLiteral("ConsumerCommissionNameLT"), consumerCommissionNameLT);
    w.put(QStringLiteral("ConsumerCommissionId"), consumerCommissionId);
    w.put(QStringLiteral("ExpectedCost"), expectedCost);
    w.put(QStringLiteral("Driver"), driver);
    w.put(QStringLiteral("AvailableSeat"), availableSeat);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("DurationInSeconds"), durationInSeconds);
    w.put(QStringLiteral("EndDate"), endDate);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("StartTime"), startTime);
    w.put(QStringLiteral("Reservations"), reservations);
    w.put(QStringLiteral("RealCost"), realCost);
    w.put(QStringLiteral("RealCostWithoutCommission"), realCostWithoutCommission);
    w.put(QStringLiteral("CaptainPounce"), captainPounce);
    w.put(QStringLiteral("Is3PassengerBack"), is3PassengerBack);
    w.put(QStringLiteral("DistinationCity"), distinationCity);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    // Widened first, to match the double that fromJson() reads for this key.
    w.put(QStringLiteral("ExpectedDistance"), widened(expectedDistance));
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("TripStatusId"), tripStatusId);
    w.put(QStringLiteral("CarId"), carId);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("Description"), description);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("EndTime"), endTime);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("Car"), car);
    w.put(QStringLiteral("ViewsCount"), viewsCount);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    w.put(QStringLiteral("StartDate"), startDate);
    w.put(QStringLiteral("DriverId"), driverId);
    w.put(QStringLiteral("TripTypeId"), tripTypeId);
    w.put(QStringLiteral("CouponValue"), couponValue);
    w.put(QStringLiteral("MinimumPay"), minimumPay);
    w.put(QStringLiteral("Percentage"), percentage);
    w.put(QStringLiteral("VATPercentage"), vATPercentage);
    w.put(QStringLiteral("AirportAdditionalFees"), airportAdditionalFees);
    w.put(QStringLiteral("TransportAuthorityFee"), transportAuthorityFee);
    return w.result();
}

// Looks up the layout direction on each call, so the result follows a change of layout without
// reparsing the record.
QString TripDetailsModel::consumerCommissionName() const
{
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // A name missing in the chosen language gives an empty string; the other language is not
    // tried. With only the English name set, a right-to-left layout gets "".
    return (rtl ? consumerCommissionNameLT : consumerCommissionNameEN).value_or(QString());
}
