/*
 * Checks the map widget's geometry, its camera and delegate signals, its overlays and how little
 * it repaints, and then the polyline codec. The geometry tests set a camera and compare projected
 * points; the gesture test sends mouse events to the widget and reads a Recorder. The repaint
 * tests show the map, wait until it is exposed, let the first paint pass, and then install an
 * event filter, so what the filter logs comes from the change under test. Animations are instant
 * for the fixture's tests, apart from one glide that needs real frames.
 */
#include "platform/mapview/MapView.h"
#include "platform/LocationBackend.h"
#include "platform/mapview/MapPath.h"
#include "platform/mapview/Marker.h"
#include "platform/mapview/Polyline.h"
#include "platform/uikit/Animations.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void turn()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Recorder : MapViewDelegate {
    QStringList heard;
    void mapViewWillMove(MapView*, bool gesture) override
    {
        heard << (gesture ? "willMove(gesture)" : "willMove");
    }
    void mapViewDidChange(MapView*, const MapCamera&) override
    {
        // A run of changes is written once, as how many camera steps a gesture or animation takes
        // isn't what the test checks.
        if (heard.isEmpty() || heard.last() != "change")
            heard << "change";
    }
    void mapViewIdleAt(MapView*, const MapCamera&) override { heard << "idle"; }
    void mapViewDidBeginDraggingMarker(MapView*, Marker*) override { heard << "dragBegan"; }
};

void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    // The position is given in the widget's coordinates and mapped for the global one; buttons
    // tells what is still held, so a release passes none.
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

struct MapViewTest : ::testing::Test {
    MapView map;
    void SetUp() override
    {
        Animations::setInstant(true);
        map.resize(390, 700);
    }
};

TEST_F(MapViewTest, ProjectionRoundTripsAndTheExactCentre)
{
    const QList<MapCamera> cameras {
        MapCamera(QGeoCoordinate(24.7136, 46.6753), 15),
        MapCamera(QGeoCoordinate(21.5, 39.2), 12.4, 37, 30),
        MapCamera(QGeoCoordinate(-33.9, 151.2), 18, 300, 60),
        MapCamera(QGeoCoordinate(0, 0), 3),
    };
    for (const MapCamera& camera : cameras) {
        SCOPED_TRACE(camera.zoom);
        map.moveCamera(camera);
        // The centre is compared with no tolerance, while other points may be off by a millionth
        // of a point: reading the centre back must give the very target that was set.
        EXPECT_EQ(map.coordinateForPoint(map.viewCenter()), map.camera().target) << "exactly";
        EXPECT_LT(QLineF(map.pointForCoordinate(camera.target), map.viewCenter()).length(), 1e-6);
        for (const QPointF& p : { QPointF(0, 0), QPointF(390, 700), QPointF(12.5, 640.25) }) {
            const QPointF back = map.pointForCoordinate(map.coordinateForPoint(p));
            EXPECT_LT(QLineF(back, p).length(), 1e-6);
        }
    }
    // North is up without bearing; with bearing 90 east is up.
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 14));
    EXPECT_LT(map.pointForCoordinate(QGeoCoordinate(24.71, 46.7)).y(), map.viewCenter().y());
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 14, 90));
    EXPECT_LT(map.pointForCoordinate(QGeoCoordinate(24.7, 46.71)).y(), map.viewCenter().y());
}

TEST_F(MapViewTest, ZoomClampAndBoundsWithPadding)
{
    map.setMinZoom(10, 20);
    // Both ends of the range clamp: 25 becomes 20 and 3 becomes 10.
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 25));
    EXPECT_EQ(map.camera().zoom, 20);
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 3));
    EXPECT_EQ(map.camera().zoom, 10);

    map.setMinZoom(2, 21);
    const QGeoCoordinate a(24.69, 46.66);
    const QGeoCoordinate b(24.78, 46.74);
    // Fits are made inside what covering views leave of the map.
    const struct {
        double padding;
        QMargins covered;
    } fits[] = {
        { 0, {} },
        { 50, {} },
        { 0, QMargins(0, 44, 0, 300) },
        { 50, QMargins(0, 44, 0, 300) },
    };
    for (const auto& [padding, covered] : fits) {
        // The sums 0, 50, 300 and 350 differ, so the trace tells the rows apart.
        SCOPED_TRACE(padding + covered.bottom());
        const QPointF drawn = map.pointForCoordinate(a);
        map.setPadding(covered);
        EXPECT_LT(QLineF(drawn, map.pointForCoordinate(a)).length(), 1e-3) << "stays as drawn";
        map.moveCamera(a, b, padding);
        const QPointF pa = map.pointForCoordinate(a);
        const QPointF pb = map.pointForCoordinate(b);
        // For padding 50 and the last margins this leaves x 50 to 340 and y 94 to 350, 290 by 256
        // points.
        const QRectF inside = QRectF(0, 0, 390, 700)
                                  .marginsRemoved(covered.toMarginsF())
                                  .adjusted(padding, padding, -padding, -padding);
        // The target belongs to the middle of the uncovered part, not of the whole widget.
        EXPECT_EQ(map.coordinateForPoint(map.visibleRect().center()), map.camera().target);
        // A corner that lies right on the edge may be out by rounding, so the rectangle is widened
        // by a millionth.
        EXPECT_TRUE(inside.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(pa));
        EXPECT_TRUE(inside.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(pb));
        // The box fills the padded area on one axis.
        const double fill = std::max(std::fabs(pa.x() - pb.x()) / inside.width(),
            std::fabs(pa.y() - pb.y()) / inside.height());
        EXPECT_NEAR(fill, 1.0, 1e-6);
    }
}

TEST_F(MapViewTest, SignalOrderForADragAndAnAnimation)
{
    Recorder recorder;
    map.delegate = &recorder;
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 15));
    turn();
    recorder.heard.clear();

    const QGeoCoordinate before = map.camera().target;
    // The drag goes 60 right and 80 down in two steps. The idle call isn't there yet when the
    // button is released; it comes with the next turn.
    send(&map, QEvent::MouseButtonPress, QPointF(200, 300), Qt::LeftButton);
    send(&map, QEvent::MouseMove, QPointF(230, 340), Qt::LeftButton);
    send(&map, QEvent::MouseMove, QPointF(260, 380), Qt::LeftButton);
    send(&map, QEvent::MouseButtonRelease, QPointF(260, 380), Qt::NoButton);
    EXPECT_EQ(recorder.heard, (QStringList { "willMove(gesture)", "change" }));
    turn();
    EXPECT_EQ(recorder.heard, (QStringList { "willMove(gesture)", "change", "idle" }));
    // The grabbed point followed the cursor: the map moved north-west.
    EXPECT_GT(map.camera().target.latitude(), before.latitude());
    EXPECT_LT(map.camera().target.longitude(), before.longitude());

    recorder.heard.clear();
    // With instant animations the camera has arrived after a turn, but the delegate still hears
    // the full sequence, without the gesture mark.
    map.animateCamera(MapCamera(QGeoCoordinate(24.8, 46.8), 17));
    turn();
    EXPECT_EQ(recorder.heard, (QStringList { "willMove", "change", "idle" }));
    EXPECT_EQ(map.camera().target, QGeoCoordinate(24.8, 46.8));
    EXPECT_EQ(map.camera().zoom, 17);

    // Dragging a draggable marker tells of it and moves the marker, not the map.
    recorder.heard.clear();
    Marker marker(QGeoCoordinate(24.8, 46.8));
    marker.draggable = true;
    marker.setMap(&map);
    // The press goes ten points above the marker's position, where it still has to hit the marker,
    // and the drag moves 40 to the right.
    const QPointF pin = map.pointForCoordinate(marker.position()) - QPointF(0, 10);
    send(&map, QEvent::MouseButtonPress, pin, Qt::LeftButton);
    send(&map, QEvent::MouseMove, pin + QPointF(40, 0), Qt::LeftButton);
    send(&map, QEvent::MouseButtonRelease, pin + QPointF(40, 0), Qt::NoButton);
    turn();
    EXPECT_EQ(recorder.heard, QStringList { "dragBegan" });
    EXPECT_GT(marker.position().longitude(), 46.8);
}

TEST_F(MapViewTest, MarkersMoveAndClear)
{
    auto* marker = new Marker(QGeoCoordinate(24.7, 46.7), &map);
    marker->setRotation(350);
    marker->setMap(&map);
    Polyline line(MapPath::fromEncoded(QStringLiteral("_p~iF~ps|U_ulLnnqC")));
    line.setMap(&map);
    marker->animateTo(QGeoCoordinate(24.75, 46.72), 20, 5000);
    EXPECT_EQ(marker->position(), QGeoCoordinate(24.75, 46.72));
    // From 350 the short way to 20 is 30 degrees forward, which may leave 380 as the stored value;
    // the modulo accepts 380 and 20 alike.
    EXPECT_DOUBLE_EQ(std::fmod(marker->rotation() + 360, 360), 20) << "the short way round";
    EXPECT_EQ(map.markers().size(), 1);
    map.clear();
    EXPECT_TRUE(map.markers().isEmpty());
    EXPECT_TRUE(map.polylines().isEmpty());
    // The marker object outlives clear(); it is just taken off the map.
    EXPECT_EQ(marker->map(), nullptr);
}

// The regions the map is asked to paint.
struct PaintLog : QObject {
    // The regions of several paint events are joined, so an area painted too much in an early one
    // isn't lost.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(MapViewTest, AMovingMarkerRepaintsOnlyWhereItWasAndIs)
{
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 17));
    auto* car = new Marker(QGeoCoordinate(24.7, 46.7), &map);
    car->icon = QImage(36, 36, QImage::Format_ARGB32_Premultiplied);
    car->icon.fill(Qt::black);
    car->groundAnchor = QPointF(0.5, 0.5);
    car->setMap(&map);
    turn();
    PaintLog log;
    map.installEventFilter(&log);
    // Whatever the rotation, the icon stays inside the circle through its corners.
    const auto reach = [&](const QGeoCoordinate& at) {
        const QPointF c = map.pointForCoordinate(at);
        // Half the icon's side times the square root of two is about 25.5; with 4 points of margin
        // the radius is about 29.5.
        const double r = 18 * std::sqrt(2.0) + 4;
        return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).toAlignedRect();
    };
    // Each move starts where the one before ended, so the order of the rows matters.
    const struct {
        QGeoCoordinate to;
        double rotation;
        bool glide;
    } moves[] = {
        { QGeoCoordinate(24.7, 46.70002), 90, true }, // one step of a glide east
        { QGeoCoordinate(24.69998, 46.70002), 135, true },
        { QGeoCoordinate(24.7003, 46.7008), 45, false }, // a jump along the view
        { QGeoCoordinate(24.7003, 46.7008), 200, false }, // a turn on the spot
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.rotation);
        const QGeoCoordinate from = car->position();
        log.painted = QRegion();
        if (move.glide)
            car->animateTo(move.to, move.rotation, 5000);
        else {
            car->setPosition(move.to);
            car->setRotation(move.rotation);
        }
        turn();
        // The two squares are joined as a region, not as one bounding rectangle, so after a long
        // jump painting the stretch between them fails.
        const QRegion allowed = QRegion(reach(from)) + reach(move.to);
        ASSERT_FALSE(log.painted.isEmpty());
        EXPECT_TRUE(log.painted.subtracted(allowed).isEmpty())
            << "painted " << log.painted.boundingRect().x() << "," << log.painted.boundingRect().y()
            << " " << log.painted.boundingRect().width() << "x"
            << log.painted.boundingRect().height();
        EXPECT_TRUE(log.painted.contains(map.pointForCoordinate(move.to).toPoint()));
    }
    map.removeEventFilter(&log);
}

// A slow glide, as a car's between two positions a few seconds apart, is drawn only when
// it has moved by a step worth seeing, and ends drawn where it stops.
TEST_F(MapViewTest, ASlowGlideRepaintsOnlyStepsThatShow)
{
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 17));
    auto* car = new Marker(QGeoCoordinate(24.7, 46.7), &map);
    car->icon = QImage(36, 36, QImage::Format_ARGB32_Premultiplied);
    car->icon.fill(Qt::black);
    car->groundAnchor = QPointF(0.5, 0.5);
    car->setMap(&map);
    turn();
    // Two points east over 400 ms: about 24 frames of the animation.
    const QPointF start = map.pointForCoordinate(car->position());
    // The end is found by projection, two points right of the start, so the distance on screen
    // doesn't depend on the zoom.
    const QGeoCoordinate end = map.coordinateForPoint(start + QPointF(2, 0));
    int paints = 0;
    QRegion last;
    // A local class can't use the local variables of the function around it, so it gets pointers
    // to them. The last region is overwritten by each paint and ends up as that of the final one.
    struct Counter : QObject {
        int* paints;
        QRegion* last;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                ++*paints;
                *last = static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    } counter;
    counter.paints = &paints;
    counter.last = &last;
    map.installEventFilter(&counter);
    // This glide needs real frames; instant mode would land in one step.
    Animations::setInstant(false);
    car->animateTo(end, 0, 400);
    // Waits for the marker to reach the end on screen; the turn after it lets the last repaint
    // come in.
    const bool ended = QTest::qWaitFor(
        [&] { return map.pointForCoordinate(car->position()) == map.pointForCoordinate(end); });
    turn();
    Animations::setInstant(true);
    map.removeEventFilter(&counter);
    // Asserted after the cleanup, because a failed ASSERT returns at once and would leave
    // animations on for later tests.
    ASSERT_TRUE(ended);
    // Half-point steps at most, and the last frame.
    EXPECT_LE(paints, 2 / 0.5 + 2);
    // The limit above comes to six paints; at least one is needed, or the car would stay drawn at
    // its start.
    EXPECT_GE(paints, 1);
    EXPECT_TRUE(last.contains(map.pointForCoordinate(end).toPoint()));
}

TEST_F(MapViewTest, TheSameFixRepaintsNothingAndAMovedOneOnlyTheDot)
{
    FakeLocationBackend backend;
    backend.status = LocationBackend::authorizedWhenInUse;
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    map.moveCamera(MapCamera(QGeoCoordinate(24.7, 46.7), 16));
    map.setMyLocationEnabled(true);
    backend.deliver({ Location(24.7, 46.7) });
    turn();
    ASSERT_TRUE(map.myLocation());
    PaintLog log;
    map.installEventFilter(&log);
    for (int i = 0; i < 3; ++i) {
        backend.deliver({ Location(24.7, 46.7) });
        turn();
    }
    EXPECT_TRUE(log.painted.isEmpty()) << "the dot did not move";

    backend.deliver({ Location(24.701, 46.7) });
    turn();
    ASSERT_EQ(map.myLocation()->coordinate, QGeoCoordinate(24.701, 46.7));
    const QPoint dot = map.pointForCoordinate(map.myLocation()->coordinate).toPoint();
    EXPECT_TRUE(log.painted.contains(dot));
    // The first fix was the camera target, so the dot stood at the view centre.
    EXPECT_TRUE(log.painted.contains(map.viewCenter().toPoint())) << "where it stood before";
    EXPECT_FALSE(log.painted.contains(QPoint(5, 5)));
    map.removeEventFilter(&log);
}

TEST(MapPathTest, KnownAndMalformedPolylines)
{
    const MapPath known = MapPath::fromEncoded(QStringLiteral("_p~iF~ps|U_ulLnnqC_mqNvxq`@"));
    ASSERT_EQ(known.count(), 3);
    const QList<QPair<double, double>> expected { { 38.5, -120.2 }, { 40.7, -120.95 },
        { 43.252, -126.453 } };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(known.coordinates[i].latitude(), expected[i].first, 1e-9);
        EXPECT_NEAR(known.coordinates[i].longitude(), expected[i].second, 1e-9);
    }
    EXPECT_EQ(known.encodedPath(), QStringLiteral("_p~iF~ps|U_ulLnnqC_mqNvxq`@"));
    EXPECT_EQ(MapPath::fromEncoded(QString()).count(), 0);

    // One bad character voids the whole path: the sixth text begins with the same ten characters
    // as the known one, yet yields no point rather than one.
    for (const char* bad : { "_p~iF", "_p~iF~ps|", "_", "~~~~~~~~~~~~~~~~~~~~", "ab cd",
             "_p~iF~ps|U\x01", "\x7f\x7f" }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(MapPath::fromEncoded(QString::fromLatin1(bad)).count(), 0);
    }
    // Kept out of the loop, since fromLatin1() would read the two UTF-8 bytes of this letter as
    // two characters.
    EXPECT_EQ(MapPath::fromEncoded(QStringLiteral("_p~iF~ps|Ué")).count(), 0);
}

} // namespace
