/*
 * Runs short GPX texts through parse() and compares the points it returns, written as text, with
 * the text each case expects. A second test calls the element callbacks by hand, since what
 * happens to an open point shows between a start and its end. Points that are refused leave no
 * trace in the result, so an empty string stands for both bad and empty input.
 */
#include "maps/core/GPXParserDelegate.h"

#include <gtest/gtest.h>

namespace {

// Gives latitude before longitude, so (1, 2) and (3, 4) become "1/2 3/4"; order and count are both
// checked by one comparison.
QString points(const QList<QGeoCoordinate>& list)
{
    QStringList out;
    for (const QGeoCoordinate& c : list)
        out << QStringLiteral("%1/%2").arg(c.latitude()).arg(c.longitude());
    return out.join(' ');
}

TEST(GPXParserDelegate, DocumentsTable)
{
    struct Case {
        const char* name;
        QByteArray gpx;
        QString expected;
    };
    const QList<Case> cases {
        { "segments and tracks in document order",
            R"(<gpx><trk><trkseg><trkpt lat="1" lon="2"/><trkpt lat="3" lon="4"></trkpt></trkseg>
               <trkseg><trkpt lat="5" lon="6"/></trkseg></trk>
               <trk><trkseg><trkpt lon="8" lat="7"/></trkseg></trk></gpx>)",
            "1/2 3/4 5/6 7/8" },
        { "missing lat or lon", R"(<gpx><trkpt lon="2"/><trkpt lat="1"/><trkpt/></gpx>)", "" },
        { "not a number", R"(<gpx><trkpt lat="north" lon="2"/><trkpt lat="1" lon=""/></gpx>)", "" },
        { "space before or after",
            R"(<gpx><trkpt lat=" 1" lon="2"/><trkpt lat="1" lon="2 "/></gpx>)", "" },
        { "other elements and prefixes", R"(<gpx><wpt lat="1" lon="2"/><rtept lat="1" lon="2"/>
               <g:trkpt xmlns:g="x" lat="1" lon="2"/><TRKPT lat="1" lon="2"/></gpx>)",
            "" },
        { "exponent and sign", R"(<gpx><trkpt lat="2.47e1" lon="-46.5"/></gpx>)", "24.7/-46.5" },
        { "an empty document", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(points(GPXParserDelegate::parse(c.gpx)), c.expected);
    }
}

TEST(GPXParserDelegate, AFailedStartKeepsTheOpenPoint)
{
    GPXParserDelegate delegate;
    delegate.didStartElement("trkpt", { { "lat", "24.7" }, { "lon", "46.6" } });
    // The space makes this start fail, yet 24.7/46.6 stays open, and the two ends that follow add
    // it just once.
    delegate.didStartElement("trkpt", { { "lat", " 1" }, { "lon", "2" } });
    delegate.didEndElement("trkpt");
    delegate.didEndElement("trkpt");
    EXPECT_EQ(points(delegate.coordinates), "24.7/46.6");
    EXPECT_FALSE(delegate.currentCoordinate);
}

} // namespace
