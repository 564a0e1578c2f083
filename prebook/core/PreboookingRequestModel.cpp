/*
 * Collects a route request and turns it into request parameters. Screens fill the optional members
 * in their own order, and parameters() replaces what is still missing with zero or empty text.
 * Building the parameters first applies the start time rule, which may rewrite the stored start
 * and end texts, while the analytics map only reads them.
 */
#include "prebook/core/PreboookingRequestModel.h"

#include "platform/Clock.h"
#include "platform/DateExtensions.h"

PreboookingRequestModel::PreboookingRequestModel(TripTypes tripType)
    : tripType(tripType)
{
}

void PreboookingRequestModel::setLocation(
    const QGeoCoordinate& location, bool isDestination, const QString& caption)
{
    // One call writes latitude, longitude and caption of a single end, so the three stay in step
    // and the other end is untouched.
    if (isDestination) {
        destinationLocationLat = location.latitude();
        destinationLocationLong = location.longitude();
        toCaption = caption;
    } else {
        userLocationLat = location.latitude();
        userLocationLong = location.longitude();
        fromCaption = caption;
    }
}

void PreboookingRequestModel::applyStartTimeRule()
{
    // With no start set there is nothing to move, and the stored texts go out as they are.
    if (!startDateTime)
        return;
    // A start stored in this same millisecond is already past when it is sent: the clock's
    // milliseconds cannot tell the two moments apart.
    if (*startDateTime > Clock::shared().currentDateTime())
        return;
    // The 30 s count from the stored start, not from the clock. startDateTime itself is not
    // changed, so calling again gives the same texts instead of adding another 30 s.
    const QDateTime start = startDateTime->addSecs(30);
    // duration is in seconds and is rounded to milliseconds. A start of 10:00:00 with 754.9 s
    // gives a start of 10:00:30 and an end of 10:13:04.9; without a duration the end equals the
    // start.
    const QDateTime end = start.addMSecs(qRound64(duration.value_or(0.0) * 1000.0));
    startDateTimeString = DateExtensions::string(start, DateExtensions::serverFormat, true);
    endDateTime = DateExtensions::string(end, DateExtensions::serverFormat, true);
}

Parameters PreboookingRequestModel::parameters()
{
    // Has to run before the inserts, which read the two texts it may rewrite.
    applyStartTimeRule();
    Parameters p;
    p.insert(QStringLiteral("FromCaption"), fromCaption.value_or(QString()));
    p.insert(QStringLiteral("ToCaption"), toCaption.value_or(QString()));
    p.insert(QStringLiteral("FromLatitude"), userLocationLat.value_or(0.0));
    p.insert(QStringLiteral("FromLongitude"), userLocationLong.value_or(0.0));
    p.insert(QStringLiteral("ToLatitude"), destinationLocationLat.value_or(0.0));
    p.insert(QStringLiteral("ToLongitude"), destinationLocationLong.value_or(0.0));
    p.insert(QStringLiteral("StartDateTime"), startDateTimeString.value_or(QString()));
    p.insert(QStringLiteral("EndDateTime"), endDateTime.value_or(QString()));
    p.insert(QStringLiteral("ExpectedDistance"), distance.value_or(0.0));
    p.insert(QStringLiteral("ExpectedCost"), expectedCost.value_or(0.0));
    p.insert(QStringLiteral("CarCategoryId"), carCategoryId.value_or(0));
    p.insert(QStringLiteral("RealCost"), realCost.value_or(0.0));
    p.insert(QStringLiteral("RealCostWithoutCommission"), realCostWithoutCommission.value_or(0.0));
    p.insert(QStringLiteral("SystemSettingId"), systemSettingId.value_or(0));
    // Sent as a boolean: true for cash, false for any other method.
    p.insert(QStringLiteral("PaymentType"), paymentMethod == TripPaymentTypes::cash);
    // The key is left out without a coupon, unlike the fields above, which go out with a default.
    if (coupon)
        p.insert(QStringLiteral("Coupon"), *coupon);
    return p;
}

Parameters PreboookingRequestModel::offerTripParameters()
{
    // Goes through parameters(), so the start time rule applies to this body too.
    Parameters p = parameters();
    p.insert(QStringLiteral("SeatCount"), qint64(4));
    // Whole seconds, the fraction dropped (754.9 s is 754).
    p.insert(QStringLiteral("DurationInSeconds"), static_cast<qint64>(duration.value_or(0.0)));
    if (consumerId)
        p.insert(QStringLiteral("ConsumerId"), *consumerId);
    return p;
}

QVariantMap PreboookingRequestModel::analyticsProperties() const
{
    return {
        { QStringLiteral("FromCaption"), fromCaption.value_or(QString()) },
        { QStringLiteral("ToCaption"), toCaption.value_or(QString()) },
        { QStringLiteral("StartDateTime"), startDateTimeString.value_or(QString()) },
        { QStringLiteral("EndDateTime"), endDateTime.value_or(QString()) },
        { QStringLiteral("TripType"), tripType.title() },
    };
}
