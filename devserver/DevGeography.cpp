/*
 * Builds map-service replies from a small fixed table of districts, with no outside call.
 * nearest() picks the table entry closest to a point by distance(), and the reply builders take
 * their place names from it. directions() also makes up a two-step route, whose lengths come from
 * distance() and whose lines come from encodePath(). Nothing here changes after the table is
 * built, so calls do not depend on their order.
 */
#include "devserver/DevGeography.h"

#include <QJsonArray>
#include <cmath>

namespace DevGeography {

// The table is built on the first call and lives until the program ends, so the references that
// nearest() returns stay valid. nearest() reads entry 0 without a check, so the table must not be
// empty.
const QList<DevDistrict>& districts()
{
    static const QList<DevDistrict> list {
        { 1, "Olaya", "العليا", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض", 24.6950,
            46.6850 },
        { 2, "Al Sulimaniyah", "السليمانية", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض",
            24.7050, 46.7000 },
        { 3, "Al Malaz", "الملز", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض", 24.6650,
            46.7300 },
        { 4, "Al Wurud", "الورود", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض", 24.7250,
            46.6780 },
        { 5, "Al Muruj", "المروج", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض", 24.7530,
            46.6620 },
        { 6, "Al Nakheel", "النخيل", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض", 24.7420,
            46.6300 },
        { 7, "King Fahd", "الملك فهد", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض", 24.7330,
            46.6950 },
        { 8, "Al Murabba", "المربع", "Riyadh", "الرياض", "Riyadh Region", "منطقة الرياض", 24.6450,
            46.7100 },
        { 9, "Al Hamra", "الحمراء", "Jeddah", "جدة", "Makkah Region", "منطقة مكة المكرمة", 21.5220,
            39.1650 },
        { 10, "Al Rawdah", "الروضة", "Jeddah", "جدة", "Makkah Region", "منطقة مكة المكرمة", 21.5630,
            39.1620 },
        { 11, "Al Balad", "البلد", "Jeddah", "جدة", "Makkah Region", "منطقة مكة المكرمة", 21.4850,
            39.1870 },
        { 12, "Al Shati", "الشاطئ", "Jeddah", "جدة", "Makkah Region", "منطقة مكة المكرمة", 21.5900,
            39.1100 },
        { 13, "Al Salamah", "السلامة", "Jeddah", "جدة", "Makkah Region", "منطقة مكة المكرمة",
            21.5900, 39.1500 },
    };
    return list;
}

// Takes degrees and treats the earth as a ball of 6371 km radius. One degree of latitude comes to
// about 111,195 m, and equal points give 0.
double distance(double lat1, double lng1, double lat2, double lng2)
{
    constexpr double radius = 6371000.0;
    constexpr double rad = M_PI / 180.0;
    const double dLat = (lat2 - lat1) * rad;
    const double dLng = (lng2 - lng1) * rad;
    // The two cosines shrink the longitude part, since meridians draw together away from the
    // equator.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * radius * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// There is no distance limit, so a point far from both cities still gets a district. The strict
// comparison keeps the earlier entry on a tie.
const DevDistrict& nearest(double latitude, double longitude)
{
    const QList<DevDistrict>& list = districts();
    int best = 0;
    for (int i = 1; i < list.size(); ++i) {
        if (distance(latitude, longitude, list[i].latitude, list[i].longitude)
            < distance(latitude, longitude, list[best].latitude, list[best].longitude))
            best = i;
    }
    return list[best];
}

QString encodePath(const QList<QPair<double, double>>& points)
{
    QString out;
    // Moves the sign into the lowest bit, then writes groups of five bits, lowest first, with 0x20
    // marking that more follow and 63 added to reach printable characters. For 100, v is 200: the
    // low group 8 becomes 8 + 32 + 63 = 103, "g", and the rest, 6, becomes 69, "E". For -1, v is
    // 1, which gives "@".
    auto encode = [&out](qint64 value) {
        quint64 v = value < 0 ? ~(quint64(value) << 1) : quint64(value) << 1;
        while (v >= 0x20) {
            out += QChar(char((0x20 | (v & 0x1f)) + 63));
            v >>= 5;
        }
        out += QChar(char(v + 63));
    };
    // Each point is written as its difference from the one before; the first is measured from 0, 0
    // and so carries its full coordinates.
    qint64 lastLat = 0;
    qint64 lastLng = 0;
    for (const auto& [lat, lng] : points) {
        // Rounding comes before subtracting, so a reader who adds up the differences gets each
        // rounded point back and errors do not pile up along the path.
        const qint64 la = std::llround(lat * 1e5);
        const qint64 ln = std::llround(lng * 1e5);
        encode(la - lastLat);
        encode(ln - lastLng);
        lastLat = la;
        lastLng = ln;
    }
    return out;
}

namespace {
QJsonObject point(double lat, double lng)
{
    return { { "lat", lat }, { "lng", lng } };
}

// Returns the distance object and writes the matching duration through the pointer, which must not
// be null. 3400 m in 306 s give "3.4 km" and "5 mins" with the values 3400 and 306. The text never
// goes below one minute, while the value keeps the true seconds: 20 s read "1 mins" with value 20.
QJsonObject measure(double metres, double seconds, QJsonObject* duration)
{
    *duration
        = { { "text", QStringLiteral("%1 mins").arg(qMax<qint64>(1, std::llround(seconds / 60))) },
              { "value", double(std::llround(seconds)) } };
    return { { "text", QStringLiteral("%1 km").arg(metres / 1000.0, 0, 'f', 1) },
        { "value", double(std::llround(metres)) } };
}

// A point near the first table entry gives "Olaya, Riyadh, Saudi Arabia".
QString address(double lat, double lng)
{
    const DevDistrict& d = nearest(lat, lng);
    return d.name + QStringLiteral(", ") + d.city + QStringLiteral(", Saudi Arabia");
}
} // namespace

QJsonObject directions(double fromLat, double fromLng, double toLat, double toLng)
{
    // About 11.1 m/s, so 1000 m take 90 s.
    constexpr double speed = 40000.0 / 3600.0; // 40 km/h in m/s
    // The middle point has the target's latitude and the start's longitude: the corner where the
    // route turns.
    const QList<QPair<double, double>> path { { fromLat, fromLng }, { toLat, fromLng },
        { toLat, toLng } };
    QJsonArray steps;
    double total = 0;
    // Three points give two steps, even when both ends share a latitude or longitude. The step
    // without length then reads "0.0 km" and "1 mins" with values 0.
    for (int i = 0; i + 1 < path.size(); ++i) {
        const double metres
            = distance(path[i].first, path[i].second, path[i + 1].first, path[i + 1].second);
        total += metres;
        QJsonObject duration;
        const QJsonObject length = measure(metres, metres / speed, &duration);
        // A step's polyline starts afresh from its own first point, so it can be decoded without
        // the steps before it.
        steps.append(QJsonObject { { "start_location", point(path[i].first, path[i].second) },
            { "end_location", point(path[i + 1].first, path[i + 1].second) },
            { "polyline", QJsonObject { { "points", encodePath({ path[i], path[i + 1] }) } } },
            { "travel_mode", "DRIVING" }, { "distance", length }, { "duration", duration },
            { "html_instructions",
                i == 0 ? "Head along the street" : "Turn onto the cross street" } });
    }
    QJsonObject duration;
    // Measured from the unrounded sum, so the leg's values can differ by a unit from the sum of
    // the rounded step values.
    const QJsonObject length = measure(total, total / speed, &duration);
    const QJsonObject leg { { "start_location", point(fromLat, fromLng) },
        { "end_location", point(toLat, toLng) }, { "start_address", address(fromLat, fromLng) },
        { "end_address", address(toLat, toLng) }, { "steps", steps }, { "distance", length },
        { "duration", duration }, { "traffic_speed_entry", QJsonArray() },
        { "via_waypoint", QJsonArray() } };
    // The two ends are enough for the box, because the corner takes one coordinate from each of
    // them.
    const QJsonObject bounds { { "northeast", point(qMax(fromLat, toLat), qMax(fromLng, toLng)) },
        { "southwest", point(qMin(fromLat, toLat), qMin(fromLng, toLng)) } };
    const QJsonObject route {
        { "summary", QString(nearest(fromLat, fromLng).name + " - " + nearest(toLat, toLng).name) },
        { "legs", QJsonArray { leg } },
        { "overview_polyline", QJsonObject { { "points", encodePath(path) } } },
        { "bounds", bounds }, { "waypoint_order", QJsonArray() }, { "warnings", QJsonArray() },
        { "copyrights", "Tavro sample data" }
    };
    // The same entry is listed twice below, once for the start and once for the target.
    const QJsonObject waypoint { { "geocoder_status", "OK" },
        { "types", QJsonArray { "street_address" } } };
    return { { "status", "OK" }, { "routes", QJsonArray { route } },
        { "geocoded_waypoints", QJsonArray { waypoint, waypoint } } };
}

// Coordinates go out longitude first, as GeoJSON wants, the reverse of this function's parameters.
// The feature sits at the point asked for, not at the district's own position; the district lends
// its names and ids.
QJsonObject mapboxReverse(double latitude, double longitude)
{
    const DevDistrict& d = nearest(latitude, longitude);
    // The context runs from the smallest area to the largest. The region id is 1 for Riyadh and 2
    // for any other city, so a third city in the table would need its own case here.
    const QJsonArray context {
        QJsonObject { { "id", QStringLiteral("neighborhood.%1").arg(d.id) },
            { "text_ar", d.nameAr }, { "text", d.name } },
        QJsonObject { { "id", QStringLiteral("place.%1").arg(100 + d.id) }, { "text_ar", d.cityAr },
            { "text", d.city } },
        QJsonObject { { "id", QStringLiteral("region.%1").arg(d.city == "Riyadh" ? 1 : 2) },
            { "text_ar", d.regionAr }, { "text", d.region } },
        QJsonObject { { "id", "country.966" }, { "text_ar", "المملكة العربية السعودية" },
            { "text", "Saudi Arabia" } },
    };
    const QJsonObject feature { { "id", QStringLiteral("poi.%1").arg(d.id) }, { "type", "Feature" },
        { "place_type", QJsonArray { "poi" } }, { "relevance", 1 }, { "text_ar", d.nameAr },
        { "language_ar", "ar" }, { "place_name_ar", QString(d.nameAr + "، " + d.cityAr) },
        { "text", d.name }, { "place_name", QString(d.name + ", " + d.city) },
        { "center", QJsonArray { longitude, latitude } },
        { "geometry",
            QJsonObject {
                { "type", "Point" }, { "coordinates", QJsonArray { longitude, latitude } } } },
        { "context", context } };
    return { { "type", "FeatureCollection" }, { "query", QJsonArray { longitude, latitude } },
        { "features", QJsonArray { feature } }, { "attribution", "Tavro sample data" } };
}

QJsonObject placemarks(double latitude, double longitude, const QString& locale)
{
    const DevDistrict& d = nearest(latitude, longitude);
    // Matches "ar" as well as "ar_SA"; any other locale, the empty one included, gets the English
    // names.
    const bool arabic = locale.startsWith(QLatin1String("ar"));
    const QJsonArray lines = arabic ? QJsonArray { d.nameAr, d.cityAr, "المملكة العربية السعودية" }
                                    : QJsonArray { d.name, d.city, "Saudi Arabia" };
    return { { "placemarks",
        QJsonArray { QJsonObject { { "FormattedAddressLines", lines },
            { "Name", arabic ? d.nameAr : d.name }, { "City", arabic ? d.cityAr : d.city } } } } };
}

} // namespace DevGeography
