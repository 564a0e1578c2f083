/*
 * Converts between a list of coordinates and encoded-polyline text. Both directions work on whole
 * steps of 1e-5 degrees and carry the difference from the previous point, latitude before
 * longitude.
 */
#include "platform/mapview/MapPath.h"

#include <QByteArray>
#include <cmath>

namespace {
// One signed value starting at *at; false when the text ends inside it, holds a
// character outside the format, or the value would not fit.
bool readValue(const char* text, qsizetype size, qsizetype* at, qint64* value)
{
    quint64 result = 0;
    int shift = 0;
    for (;;) {
        if (*at >= size)
            return false;
        const int c = static_cast<unsigned char>(text[*at]) - 63;
        ++*at;
        // The usable characters run from '?' (0) to '~' (63). The shift limit allows twelve
        // groups, or 60 bits, so the shift below stays within 64 bits.
        if (c < 0 || c > 63 || shift > 55)
            return false;
        result |= quint64(c & 0x1f) << shift;
        shift += 5;
        // A group below 0x20 lacks the continuation bit and ends the value.
        if (c < 0x20)
            break;
    }
    *value = (result & 1) ? ~qint64(result >> 1) : qint64(result >> 1);
    return true;
}
} // namespace

MapPath MapPath::fromEncoded(const QByteArray& encoded)
{
    MapPath path;
    const char* text = encoded.constData();
    const qsizetype size = encoded.size();
    qsizetype at = 0;
    qint64 lat = 0;
    qint64 lng = 0;
    path.coordinates.reserve(size / 4);
    while (at < size) {
        qint64 dLat = 0;
        qint64 dLng = 0;
        if (!readValue(text, size, &at, &dLat) || !readValue(text, size, &at, &dLng))
            return {};
        lat += dLat;
        lng += dLng;
        const double latitude = double(lat) * 1e-5;
        const double longitude = double(lng) * 1e-5;
        // One point out of range discards the whole path, since later points build on its sums.
        if (std::fabs(latitude) > 90 || std::fabs(longitude) > 180)
            return {};
        path.coordinates.append(QGeoCoordinate(latitude, longitude));
    }
    return path;
}

MapPath MapPath::fromEncoded(const QString& encoded)
{
    for (QChar c : encoded) {
        // toLatin1 may turn a foreign character into '?', which is a valid digit here, so such
        // text is refused first.
        if (c.unicode() > 0x7f)
            return {};
    }
    return fromEncoded(encoded.toLatin1());
}

QString MapPath::encodedPath() const
{
    QString out;
    auto encode = [&out](qint64 value) {
        // The sign moves to the lowest bit: 1 becomes 2, -1 becomes 1 and -2 becomes 3.
        quint64 v = value < 0 ? ~(quint64(value) << 1) : quint64(value) << 1;
        // The value 16 becomes 32, which is written as '_' (group 0 with the continuation bit) and
        // then '@' (1).
        while (v >= 0x20) {
            out += QChar(char((0x20 | (v & 0x1f)) + 63));
            v >>= 5;
        }
        out += QChar(char(v + 63));
    };
    qint64 lastLat = 0;
    qint64 lastLng = 0;
    for (const QGeoCoordinate& c : coordinates) {
        // Positions are rounded before they are subtracted, so rounding errors do not add up along
        // the path.
        const qint64 lat = std::llround(c.latitude() * 1e5);
        const qint64 lng = std::llround(c.longitude() * 1e5);
        encode(lat - lastLat);
        encode(lng - lastLng);
        lastLat = lat;
        lastLng = lng;
    }
    return out;
}
