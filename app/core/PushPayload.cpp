/*
 * Turns the loosely typed map of a push into a LaunchPushResult. parse() picks the keys and small
 * helpers decide by the stored QVariant type which values count, giving none instead of a
 * converted default. The trip and type codes go through integerValue(), which takes numbers and
 * decimal text; the reservation's numbers must be real numbers. Trip, type code and reservation
 * are filled independently, so one may be absent while the others are present.
 */
#include "app/core/PushPayload.h"

#include "net/JsonReader.h"

#include <QJsonObject>
#include <limits>

namespace {

std::optional<QString> textValue(const QVariant& value)
{
    // The stored type is checked first because QVariant::toString() would also turn a number into
    // text.
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<double> doubleValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

// Numbers only: a numeric text is not an integer here.
std::optional<qint64> numberValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // An unsigned value above the signed maximum has no qint64 equivalent and would otherwise
        // come out wrapped.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return value.toLongLong();
    case QMetaType::Double:
        return exactInteger(value.toDouble());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> decimalText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text.at(0) == u'+' || text.at(0) == u'-') {
        negative = text.at(0) == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    quint64 magnitude = 0;
    // The negative range reaches one further than the positive one, so the limit depends on the
    // sign.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = c.unicode() - u'0';
        // Tests for overflow before multiplying. With the positive limit 9223372036854775807 and
        // magnitude 922337203685477580, a next digit 7 passes, while 8 lowers the bound to
        // 922337203685477579 and is refused.
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // The smallest qint64 is returned directly, as its magnitude does not fit a qint64 that could
    // then be negated.
    if (negative)
        return magnitude == quint64(std::numeric_limits<qint64>::max()) + 1
            ? std::numeric_limits<qint64>::min()
            : -static_cast<qint64>(magnitude);
    return static_cast<qint64>(magnitude);
}

// Judges by the first character after leading spaces: "true", " Yes" and "1" give true; "false",
// "0" and blank text give false.
bool textBoolean(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i == text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

} // namespace

std::optional<qint64> PushPayload::integerValue(const QVariant& value)
{
    if (const std::optional<QString> text = textValue(value))
        return decimalText(*text);
    return numberValue(value);
}

LaunchPushResult PushPayload::parse(const QVariantMap& payload)
{
    LaunchPushResult out;
    // Both read as a number or numeric text: the server sends either.
    const std::optional<qint64> tripId = integerValue(payload.value(QStringLiteral("TripId")));
    // Zero and negative ids yield no trip, so a present trip was mapped from a positive id.
    if (tripId && *tripId > 0)
        out.trip = TripModel::map(QJsonObject { { QStringLiteral("Id"), *tripId } });
    out.notificationType = integerValue(payload.value(QStringLiteral("NotificationType")));

    // A textual IsPassenger is what makes a reservation: without it the other reservation keys are
    // not read. With it a reservation exists even if all of those are absent.
    if (const std::optional<QString> isPassenger
        = textValue(payload.value(QStringLiteral("IsPassenger")))) {
        LaunchPushReservation r;
        r.isPassenger = textBoolean(*isPassenger);
        r.reservationId = numberValue(payload.value(QStringLiteral("ReservationId")));
        r.driverName = textValue(payload.value(QStringLiteral("DriverName")));
        r.driverImage = textValue(payload.value(QStringLiteral("DriverImage")));
        r.tripTypeId = numberValue(payload.value(QStringLiteral("TripTypeId")));
        r.tripCost = doubleValue(payload.value(QStringLiteral("RealCost")));
        r.couponValue = doubleValue(payload.value(QStringLiteral("CouponValue")));
        out.reservation = r;
    }
    return out;
}
