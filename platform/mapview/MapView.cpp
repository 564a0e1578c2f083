/*
 * Draws a pannable, zoomable map with tiles, lines, markers and the device's position. The camera
 * in `current` is the shared state: the projection functions read it to convert between
 * coordinates and widget points, and painting and hit tests build on them. Moves by code or by
 * gesture call beginMove, then setCamera with a clamped camera, then scheduleIdle, which is how
 * the delegate hears of start, changes and end. Two counters, moveGeneration and animationRun,
 * make callbacks of superseded moves and animations do nothing. Tiles are requested during
 * painting and repaint the map when they arrive.
 */
#include "platform/mapview/MapView.h"

#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/HttpClient.h"
#include "platform/LocationManager.h"
#include "platform/mapview/Marker.h"
#include "platform/mapview/Polyline.h"
#include "platform/uikit/Animations.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <cmath>

namespace {
constexpr double tileSize = 256;
// The latitude where the Mercator world becomes a square, with y reaching 0 in the north and 256
// in the south.
constexpr double maxLatitude = 85.05112878;
// Must stay below 90: coordinateForPoint and drawGround divide by the cosine of this angle.
constexpr double maxViewingAngle = 65;
constexpr double pi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * pi / 180.0;
}

// Brings a bearing into 0 up to 360: -90 becomes 270 and 360 becomes 0. A value that is not finite
// counts as north.
double normalizedBearing(double bearing)
{
    if (!std::isfinite(bearing))
        return 0;
    double b = std::fmod(bearing, 360.0);
    return b < 0 ? b + 360.0 : b;
}

QString tileCacheFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/map-tiles");
}
} // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent)
    , tileTemplate(AppConfig::current().valueOr(AppConfig::mapTilesUrl))
{
    setMouseTracking(false);
    // Qt does not erase the background for such a widget, so drawGround has to fill the whole of
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A default QGeoCoordinate is invalid. clamped() falls back on the current target, so that one
    // has to be valid from the start.
    current.target = QGeoCoordinate(0, 0);
}

MapView::~MapView()
{
    // Markers and lines may be children of the map: they go after this destructor
    // and must not call back into it.
    for (const QPointer<Marker>& m : std::as_const(markerList)) {
        if (m)
            m->owner = nullptr;
    }
    for (const QPointer<Polyline>& l : std::as_const(lineList)) {
        if (l)
            l->owner = nullptr;
    }
}

Marker* MapView::selectedMarker() const
{
    return selected;
}

// --- projection

QPointF MapView::worldPoint(const QGeoCoordinate& coordinate)
{
    // Web Mercator onto a square of 256 points, y growing southwards: latitude 0, longitude 0
    // lands on (128, 128). Without the clamp the logarithm would run to infinity at a pole.
    const double lat = std::clamp(coordinate.latitude(), -maxLatitude, maxLatitude);
    const double x = (coordinate.longitude() + 180.0) / 360.0 * tileSize;
    const double s = std::sin(radians(lat));
    const double y = (0.5 - std::log((1 + s) / (1 - s)) / (4 * pi)) * tileSize;
    return { x, y };
}

QGeoCoordinate MapView::worldCoordinate(const QPointF& world)
{
    const double lng = world.x() / tileSize * 360.0 - 180.0;
    // The inverse of worldPoint: y = 128 gives n = 0 and so latitude 0. The exponentials below
    // form the hyperbolic sine of n.
    const double n = pi - 2.0 * pi * world.y() / tileSize;
    const double lat = 180.0 / pi * std::atan(0.5 * (std::exp(n) - std::exp(-n)));
    return QGeoCoordinate(lat, lng);
}

QPointF MapView::viewCenter() const
{
    return visibleRect().center();
}

QRectF MapView::visibleRect() const
{
    // The area left inside the padding. When the padding swallows the widget, the full widget is
    // used, so there is a usable centre even then.
    const QRectF inside = QRectF(rect()).marginsRemoved(insets.toMarginsF());
    return inside.isValid() ? inside : QRectF(rect());
}

void MapView::setPadding(const QMargins& padding)
{
    if (padding == insets)
        return;
    // What is drawn stays where it is: the target becomes the point under the new centre.
    const QRectF inside = QRectF(rect()).marginsRemoved(padding.toMarginsF());
    MapCamera moved = current;
    // coordinateForPoint still works with the old padding here, so this has to run before insets
    // changes.
    moved.target = coordinateForPoint(inside.isValid() ? inside.center() : QRectF(rect()).center());
    insets = padding;
    setCamera(clamped(moved));
    // setCamera returns early for an unchanged camera, so the repaint is requested here as well.
    update();
}

QPointF MapView::pointForCoordinate(const QGeoCoordinate& coordinate) const
{
    // Takes the offset from the target in world points, scales it by 2^zoom, turns it against the
    // bearing and flattens it by the tilt. With bearing 90, a place due east has offset (10, 0)
    // and comes out at (0, -10), straight above the centre.
    const double scale = std::pow(2.0, current.zoom);
    const QPointF d = (worldPoint(coordinate) - worldPoint(current.target)) * scale;
    const double b = radians(current.bearing);
    const double x = d.x() * std::cos(b) + d.y() * std::sin(b);
    const double y
        = (-d.x() * std::sin(b) + d.y() * std::cos(b)) * std::cos(radians(current.viewingAngle));
    return viewCenter() + QPointF(x, y);
}

QGeoCoordinate MapView::coordinateForPoint(const QPointF& point) const
{
    const QPointF v = point - viewCenter();
    // The centre returns the target itself, free of the rounding that a trip through the
    // projection would add.
    if (v.isNull())
        return current.target;
    const double scale = std::pow(2.0, current.zoom);
    const double b = radians(current.bearing);
    // Undoes pointForCoordinate in reverse order: first the tilt, then the turn, then the scale.
    const double y = v.y() / std::cos(radians(current.viewingAngle));
    const double dx = v.x() * std::cos(b) - y * std::sin(b);
    const double dy = v.x() * std::sin(b) + y * std::cos(b);
    return worldCoordinate(worldPoint(current.target) + QPointF(dx, dy) / scale);
}

// --- camera

void MapView::setMinZoom(double min, double max)
{
    // The limits may come in either order, but std::clamp needs the lower one first. The current
    // camera is then brought inside them.
    lowest = std::min(min, max);
    highest = std::max(min, max);
    setCamera(clamped(current));
}

// Makes a camera fit to be stored: zoom within the limits, bearing from 0 up to 360, tilt from 0
// to 65 and a valid target. A zoom that is not finite becomes the lowest allowed.
MapCamera MapView::clamped(MapCamera camera) const
{
    camera.zoom = std::isfinite(camera.zoom) ? std::clamp(camera.zoom, lowest, highest) : lowest;
    camera.bearing = normalizedBearing(camera.bearing);
    camera.viewingAngle = std::isfinite(camera.viewingAngle)
        ? std::clamp(camera.viewingAngle, 0.0, maxViewingAngle)
        : 0;
    // QGeoCoordinate is invalid for NaN or a longitude beyond 180 either way; the map then keeps
    // its present target.
    if (!camera.target.isValid())
        camera.target = current.target;
    camera.target.setLatitude(std::clamp(camera.target.latitude(), -maxLatitude, maxLatitude));
    return camera;
}

// Stores the camera as given, so callers clamp it first. An equal camera causes no repaint and no
// delegate call, and the delegate is told after the new value is in place.
void MapView::setCamera(const MapCamera& camera)
{
    if (camera == current)
        return;
    current = camera;
    update();
    if (delegate)
        delegate->mapViewDidChange(this, current);
}

void MapView::beginMove(bool gesture)
{
    // The first counter cancels an idle message still waiting, the second makes callbacks of the
    // running animation stale.
    ++moveGeneration;
    ++animationRun;
    if (animation) {
        QVariantAnimation* running = animation;
        // Cleared before stop(), so that anything stop() sets off already finds no running
        // animation.
        animation = nullptr;
        running->stop();
        running->deleteLater();
    }
    if (delegate)
        delegate->mapViewWillMove(this, gesture);
}

void MapView::scheduleIdle()
{
    // The delegate of the moment the movement ended hears of its end.
    const quint64 generation = ++moveGeneration;
    MapViewDelegate* target = delegate;
    Dispatch::main(
        [this, generation, target] {
            // The remembered pointer is compared, not followed, so a delegate replaced in the
            // meantime is left alone and its successor is not told of a move it did not see end.
            if (generation == moveGeneration && target && target == delegate)
                delegate->mapViewIdleAt(this, current);
        },
        this);
}

void MapView::moveCamera(const MapCamera& camera)
{
    beginMove(false);
    setCamera(clamped(camera));
    scheduleIdle();
}

void MapView::animateCamera(const MapCamera& camera, int durationMs)
{
    beginMove(false);
    // Read after beginMove, so a new animation starts from wherever the interrupted one left the
    // map.
    const MapCamera from = current;
    const MapCamera to = clamped(camera);
    // The shorter way round, from -180 up to 180. From 350 to 10: -340 + 540 = 200, minus 180
    // gives a turn of 20. From 10 to 350: 880 mod 360 = 160, which gives -20.
    const double turn = std::fmod(to.bearing - from.bearing + 540.0, 360.0) - 180.0;
    auto* step = new QVariantAnimation(this);
    step->setStartValue(0.0);
    step->setEndValue(1.0);
    step->setDuration(qMax(0, durationMs));
    step->setEasingCurve(QEasingCurve::InOutQuad);
    auto at = [from, to, turn](double t) {
        MapCamera c;
        c.target = QGeoCoordinate(
            from.target.latitude() + (to.target.latitude() - from.target.latitude()) * t,
            from.target.longitude() + (to.target.longitude() - from.target.longitude()) * t);
        c.zoom = from.zoom + (to.zoom - from.zoom) * t;
        // The sum can pass 360: from 350 with a turn of 20, t = 0.75 gives 365, stored as 5.
        c.bearing = normalizedBearing(from.bearing + turn * t);
        c.viewingAngle = from.viewingAngle + (to.viewingAngle - from.viewingAngle) * t;
        return c;
    };
    const quint64 run = ++animationRun;
    connect(step, &QVariantAnimation::valueChanged, this, [this, run, at](const QVariant& v) {
        if (animationRun == run)
            setCamera(clamped(at(v.toDouble())));
    });
    animation = step;
    // The kit may delete the animation before it calls back: the run number says
    // whether this animation is still the current one.
    Animations::run(step, [this, run, to] {
        if (animationRun != run)
            return;
        animation = nullptr;
        // Ends on the exact requested camera, whatever the last animation step was.
        setCamera(to);
        scheduleIdle();
    });
}

MapCamera MapView::cameraForBounds(
    const QGeoCoordinate& first, const QGeoCoordinate& second, double padding) const
{
    const QPointF a = worldPoint(first);
    const QPointF b = worldPoint(second);
    const QRectF area = visibleRect();
    // Kept at 1 or more, so padding wider than the view still gives a positive ratio for the
    // logarithm.
    const double w = std::max(1.0, area.width() - 2 * padding);
    const double h = std::max(1.0, area.height() - 2 * padding);
    const double dx = std::fabs(a.x() - b.x());
    const double dy = std::fabs(a.y() - b.y());
    // Both points at the same place leave no span to fit, so the closest zoom is used.
    double zoom = highest;
    if (dx > 0 || dy > 0)
        zoom = std::log2(std::min(dx > 0 ? w / dx : INFINITY, dy > 0 ? h / dy : INFINITY));
    // The midpoint is taken on the projected plane, not in degrees, so both places lie equally far
    // from the view's centre. The bearing and tilt of the result are 0.
    MapCamera camera(worldCoordinate((a + b) / 2.0), zoom);
    return clamped(camera);
}

void MapView::moveCamera(const QGeoCoordinate& first, const QGeoCoordinate& second, double padding)
{
    moveCamera(cameraForBounds(first, second, padding));
}

void MapView::animateCamera(
    const QGeoCoordinate& first, const QGeoCoordinate& second, double padding)
{
    animateCamera(cameraForBounds(first, second, padding));
}

// --- overlays

QList<Marker*> MapView::markers() const
{
    QList<Marker*> out;
    for (const QPointer<Marker>& m : markerList) {
        // A marker deleted elsewhere leaves a null entry behind, which is skipped here.
        if (m)
            out.append(m);
    }
    return out;
}

QList<Polyline*> MapView::polylines() const
{
    QList<Polyline*> out;
    for (const QPointer<Polyline>& l : lineList) {
        if (l)
            out.append(l);
    }
    return out;
}

void MapView::addMarker(Marker* marker)
{
    // List order is drawing order: later markers lie on top, and markerAt searches from the end
    // for that reason.
    markerList.append(marker);
    update();
}

void MapView::removeMarker(Marker* marker)
{
    // Entries of markers that have since been deleted are swept out in the same pass.
    markerList.removeIf([marker](const QPointer<Marker>& m) { return !m || m == marker; });
    if (selected == marker)
        selected = nullptr;
    update();
}

void MapView::addPolyline(Polyline* line)
{
    lineList.append(line);
    update();
}

void MapView::removePolyline(Polyline* line)
{
    lineList.removeIf([line](const QPointer<Polyline>& l) { return !l || l == line; });
    update();
}

void MapView::setSelectedMarker(Marker* marker)
{
    selected = marker;
    update();
}

void MapView::clear()
{
    // The loops walk copies, because setMap(nullptr) may take the item out of the list kept by the
    // map.
    const QList<Marker*> ms = markers();
    for (Marker* m : ms)
        m->setMap(nullptr);
    const QList<Polyline*> ls = polylines();
    for (Polyline* l : ls)
        l->setMap(nullptr);
    markerList.clear();
    lineList.clear();
    selected = nullptr;
    update();
}

// --- my location

void MapView::setMyLocationEnabled(bool enabled)
{
    if (enabled == myLocationOn)
        return;
    myLocationOn = enabled;
    if (enabled) {
        // Created on first use and then kept. Switching off stops the updates but keeps deviceFix,
        // so switching on again shows the last known place at once.
        if (!locationManager) {
            locationManager = new LocationManager(this);
            locationManager->setDelegate(this);
        }
        locationManager->startUpdatingLocation();
    } else if (locationManager) {
        locationManager->stopUpdatingLocation();
    }
    update();
}

void MapView::locationManagerDidUpdateLocations(LocationManager*, const QList<Location>& locations)
{
    if (locations.isEmpty())
        return;
    const Location& fix = locations.last();
    // A fix where the dot already stands draws nothing new.
    if (deviceFix && deviceFix->coordinate == fix.coordinate) {
        // Still stored, since the other fields of the fix may differ.
        deviceFix = fix;
        return;
    }
    // Measured while deviceFix still holds the old place. Both the old and the new spot need
    // repainting, or the old dot would stay on screen.
    const QRect before = myLocationDirtyRect();
    deviceFix = fix;
    update(QRegion(before) + myLocationDirtyRect());
}

QRect MapView::myLocationDirtyRect() const
{
    if (!myLocationOn || !deviceFix)
        return {};
    const QPointF at = pointForCoordinate(deviceFix->coordinate);
    // The halo's radius and a pixel for the antialiasing.
    const double r = 23;
    return QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r).toAlignedRect();
}

QRectF MapView::myLocationButtonRect() const
{
    // An empty rectangle stands for "no button": it contains no point for the mouse tests, and
    // drawButtons skips it.
    if (!settings.myLocationButton || !myLocationOn)
        return {};
    const double side = 48;
    // Sits 16 from the right edge, or from the left in a right-to-left layout: in a view 400 wide,
    // x is 336 or 16.
    const double x = layoutDirection() == Qt::RightToLeft ? 16 : width() - side - 16;
    return QRectF(x, height() - side - 24, side, side);
}

void MapView::tapMyLocationButton()
{
    // A delegate that returns true has dealt with the tap itself, and the map then stays where it
    // is.
    if (delegate && delegate->mapViewDidTapMyLocationButton(this))
        return;
    if (deviceFix) {
        // Just the target changes; zoom, bearing and tilt are kept.
        MapCamera c = current;
        c.target = deviceFix->coordinate;
        animateCamera(c);
    }
}

// --- gestures

Marker* MapView::markerAt(const QPointF& point) const
{
    const QList<Marker*> ms = markers();
    // Searched from the end, so among overlapping markers the one drawn on top is hit.
    for (auto it = ms.crbegin(); it != ms.crend(); ++it) {
        if (markerRect(*it).contains(point))
            return *it;
    }
    return nullptr;
}

QRectF MapView::markerRect(const Marker* marker) const
{
    // Icon pixels are divided by the device pixel ratio to get widget units; without an icon the
    // size of the drawn pin is used.
    const QSizeF size = marker->icon.isNull()
        ? QSizeF(28, 40)
        : QSizeF(marker->icon.size()) / marker->icon.devicePixelRatio();
    const QPointF at = pointForCoordinate(marker->position());
    // The anchor is a fraction of the size. A 28 by 40 pin with anchor (0.5, 1) at point (100,
    // 200) has its box at left 86, top 160. Rotation is not applied here.
    return QRectF(at.x() - size.width() * marker->groundAnchor.x(),
        at.y() - size.height() * marker->groundAnchor.y(), size.width(), size.height());
}

QRect MapView::markerDirtyRect(const Marker* marker) const
{
    if (marker == selected && !(marker->title.isEmpty() && marker->snippet.isEmpty()))
        return rect(); // its bubble follows it
    const QRectF box = markerRect(marker);
    const QPointF anchor = pointForCoordinate(marker->position());
    // Turns the box about the anchor, as drawMarkers does, and takes the upright rectangle round
    // the result.
    QTransform turn;
    turn.translate(anchor.x(), anchor.y());
    turn.rotate(marker->rotation());
    turn.translate(-anchor.x(), -anchor.y());
    // A pixel round it for the antialiased edges and the pin's outline.
    return turn.mapRect(box).adjusted(-2, -2, 2, 2).toAlignedRect();
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    pressPoint = lastPoint = event->position();
    moved = false;
    dragging = nullptr;
    // The button is tested first because it is drawn over the markers, and markers come before the
    // bare map for the same reason.
    if (myLocationButtonRect().contains(pressPoint)) {
        press = Press::button;
    } else if (Marker* m = markerAt(pressPoint)) {
        press = Press::marker;
        dragging = m;
    } else {
        press = Press::pan;
    }
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // Less than 4 points of travel is still a click: 2 across and 1 down make 3. Once a drag has
    // begun, smaller steps count too.
    if (!moved && (point - pressPoint).manhattanLength() < 4)
        return;
    if (press == Press::marker && dragging && dragging->draggable) {
        // The delegate hears of a drag once, before the marker's first change of position.
        if (!moved && delegate)
            delegate->mapViewDidBeginDraggingMarker(this, dragging);
        moved = true;
        dragging->setPosition(coordinateForPoint(point));
        lastPoint = point;
        return;
    }
    // A marker that cannot be dragged, or has been deleted since the press, lets the drag pan the
    // map instead.
    if (press == Press::marker)
        press = Press::pan;
    if (press != Press::pan || !settings.scrollGestures)
        return;
    // The start of the pan is announced once, at its first step, which also stops a running
    // animation.
    if (!moved)
        beginMove(true);
    moved = true;
    // The point under the cursor stays under it.
    const QGeoCoordinate grabbed = coordinateForPoint(lastPoint);
    // Both points are read with the same camera, so their difference is how far the target has to
    // shift. Grabbed at longitude 10 and now over 12, the target moves by -2.
    const QGeoCoordinate now = coordinateForPoint(point);
    MapCamera c = current;
    c.target = QGeoCoordinate(current.target.latitude() + grabbed.latitude() - now.latitude(),
        current.target.longitude() + grabbed.longitude() - now.longitude());
    setCamera(clamped(c));
    lastPoint = point;
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    const Press was = press;
    press = Press::none;
    // The button acts when both the press and the release fall on it.
    if (was == Press::button && myLocationButtonRect().contains(event->position())) {
        tapMyLocationButton();
        return;
    }
    // A click selects the marker under it, or clears the selection on the bare map. If the marker
    // was deleted meanwhile, the guarded pointer is null and the selection is cleared as well.
    if (!moved) {
        setSelectedMarker(was == Press::marker ? dragging.data() : nullptr);
        return;
    }
    // Dragging a marker does not move the camera, so just a pan reports its end.
    if (was == Press::pan)
        scheduleIdle();
}

void MapView::zoomAround(const QPointF& point, double delta)
{
    if (!settings.zoomGestures)
        return;
    beginMove(true);
    const bool keepPoint
        = settings.scrollGestures && settings.allowScrollGesturesDuringRotateOrZoom;
    // Read before the zoom changes; the same widget point is read again afterwards, and the
    // difference moves the target back under the cursor.
    const QGeoCoordinate anchor = coordinateForPoint(point);
    MapCamera c = current;
    c.zoom = current.zoom + delta;
    c = clamped(c);
    // Has to be stored before the second reading, since coordinateForPoint works from `current`.
    // Without keepPoint, the zoom is around the view's centre.
    setCamera(c);
    if (keepPoint) {
        const QGeoCoordinate after = coordinateForPoint(point);
        c.target = QGeoCoordinate(c.target.latitude() + anchor.latitude() - after.latitude(),
            c.target.longitude() + anchor.longitude() - after.longitude());
        setCamera(clamped(c));
    }
    scheduleIdle();
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    zoomAround(event->position(), 1);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    // One notch of a usual wheel is 120 units and changes the zoom by half a level; finer devices
    // send fractions of it. Purely sideways scrolling gives 0 and starts no move.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomAround(event->position(), steps * 0.5);
    event->accept();
}

// --- drawing

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted from back to front, so markers cover the position dot and the buttons cover
    // everything else.
    drawGround(painter);
    if (!tileTemplate.isEmpty())
        drawTiles(painter);
    drawPolylines(painter);
    drawMyLocation(painter);
    drawMarkers(painter);
    drawButtons(painter);
}

void MapView::drawGround(QPainter& painter)
{
    // Filled even when tiles are in use, because it shows wherever a tile has not arrived yet.
    painter.fillRect(rect(), QColor(0xEE, 0xEA, 0xE2));
    if (!tileTemplate.isEmpty())
        return;
    // Streets every `spacing` world points, so the grid follows the camera.
    const double scale = std::pow(2.0, current.zoom);
    // Halves with each whole zoom level, so on screen the streets stay from 64 to just under 128
    // apart. At zoom 3.5 the spacing is 8 world points, about 90 on screen.
    const double spacing = 64.0 / std::pow(2.0, std::floor(current.zoom));
    const QPointF centre = worldPoint(current.target);
    // Tilting flattens the plane, so the lines must reach further by the same factor to fill the
    // view.
    const double radius = std::hypot(width(), height()) / std::cos(radians(current.viewingAngle));
    const int count = int(std::ceil(radius / (spacing * scale))) + 1;
    painter.save();
    painter.translate(viewCenter());
    painter.scale(1, std::cos(radians(current.viewingAngle)));
    painter.rotate(-current.bearing);
    // The distance from the centre back to the nearest street before it. Together with firstX, the
    // index of that street, it ties each line to a fixed place in the world, so major streets stay
    // major while the map moves.
    const double ox = std::fmod(centre.x(), spacing) * scale;
    const double oy = std::fmod(centre.y(), spacing) * scale;
    const qint64 firstX = qint64(std::floor(centre.x() / spacing));
    const qint64 firstY = qint64(std::floor(centre.y() / spacing));
    // The first pass draws the wide edges of the major streets, the second all white surfaces, so
    // no edge cuts across a crossing. White 7 over an edge of 9 leaves 1 visible on each side.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = -count; i <= count; ++i) {
            const bool majorX = (firstX + i) % 4 == 0;
            const bool majorY = (firstY + i) % 4 == 0;
            const double x = i * spacing * scale - ox;
            const double y = i * spacing * scale - oy;
            for (const auto& [major, line] : { std::pair { majorX, QLineF(x, -radius, x, radius) },
                     std::pair { majorY, QLineF(-radius, y, radius, y) } }) {
                if (pass == 0 && major)
                    painter.setPen(QPen(QColor(0xD6, 0xD0, 0xC4), 9));
                else if (pass == 0)
                    continue;
                else
                    painter.setPen(QPen(Qt::white, major ? 7 : 3));
                painter.drawLine(line);
            }
        }
    }
    painter.restore();
}

void MapView::drawTiles(QPainter& painter)
{
    // Tiles exist for whole zoom levels, so the nearest is taken and stretched: zoom 14.4 uses
    // level 14 scaled by 2^0.4, about 1.32.
    const int z = int(std::clamp(std::round(current.zoom), 0.0, 22.0));
    const double n = std::pow(2.0, z);
    const double scale = std::pow(2.0, current.zoom) / n;
    const QPointF centre = worldPoint(current.target) * n;
    const double radius = std::hypot(width(), height()) / scale;
    painter.save();
    painter.translate(viewCenter());
    painter.scale(1, std::cos(radians(current.viewingAngle)));
    painter.rotate(-current.bearing);
    painter.scale(scale, scale);
    const int x0 = int(std::floor((centre.x() - radius) / tileSize));
    const int x1 = int(std::floor((centre.x() + radius) / tileSize));
    // Rows stop at the top and bottom of the world, while columns run on past its sides and are
    // wrapped below.
    const int y0 = std::max(0, int(std::floor((centre.y() - radius) / tileSize)));
    const int y1 = std::min(int(n) - 1, int(std::floor((centre.y() + radius) / tileSize)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // C++ keeps the sign in a remainder, hence the added n: with 4 columns, x = -1 gives
            // -1 + 4 = 3, the last one. The picture is still placed by the unwrapped x.
            const int wx = ((x % int(n)) + int(n)) % int(n);
            const QString key = QStringLiteral("%1/%2/%3").arg(z).arg(wx).arg(y);
            const QRectF target(
                x * tileSize - centre.x(), y * tileSize - centre.y(), tileSize, tileSize);
            if (const auto it = tiles.constFind(key); it != tiles.constEnd())
                painter.drawImage(target, *it);
            else
                requestTile(z, wx, y);
        }
    }
    painter.restore();
}

void MapView::requestTile(int z, int x, int y)
{
    const QString key = QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y);
    if (tilesAsked.contains(key))
        return;
    // Marks the tile before anything else happens, so the repaints that follow do not ask again.
    // The mark stays for a loaded tile and for an address that cannot be used, and is removed when
    // the download fails.
    tilesAsked.insert(key, true);
    const QString folder = tileCacheFolder();
    const QString file
        = folder.isEmpty() ? QString() : folder + u'/' + key + QStringLiteral(".png");
    if (!file.isEmpty() && QFile::exists(file)) {
        QImage image(file);
        // A cached file that cannot be read as an image falls through to the download, which
        // writes it anew.
        if (!image.isNull()) {
            tiles.insert(key, image);
            // This runs within a paint, so the tile appears in the next one.
            update();
            return;
        }
    }
    QString address = tileTemplate;
    address.replace(QStringLiteral("{z}"), QString::number(z))
        .replace(QStringLiteral("{x}"), QString::number(x))
        .replace(QStringLiteral("{y}"), QString::number(y));
    const QUrl url(address);
    if (!url.isValid()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    const HttpRequest request = HttpClient::prepare(url.toEncoded(), {}, 15000);
    HttpClient::shared().send(
        request, "GET", QByteArray(), this, [this, key, file](const HttpResponse& response) {
            QImage image;
            if (response.status != 200 || !image.loadFromData(response.body)) {
                // Forgetting the request lets a later paint try the tile again; no repaint is
                // asked for here, which would repeat a failing request at once.
                tilesAsked.remove(key);
                return;
            }
            tiles.insert(key, image);
            // The key holds slashes, so tile "3/2/1" needs the folders 3 and 2 below the cache
            // folder. If they cannot be made, the tile stays in memory alone.
            if (!file.isEmpty() && QDir().mkpath(QFileInfo(file).path())) {
                QFile out(file);
                if (out.open(QIODevice::WriteOnly))
                    out.write(response.body);
            }
            update();
        });
}

void MapView::drawPolylines(QPainter& painter)
{
    for (Polyline* line : polylines()) {
        // A single point makes no line.
        if (line->path.coordinates.size() < 2)
            continue;
        QPainterPath path;
        path.moveTo(pointForCoordinate(line->path.coordinates.first()));
        for (qsizetype i = 1; i < line->path.coordinates.size(); ++i)
            path.lineTo(pointForCoordinate(line->path.coordinates[i]));
        painter.setPen(QPen(line->strokeColor, std::max(1.0, line->strokeWidth), Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

void MapView::drawMarkers(QPainter& painter)
{
    for (Marker* marker : markers()) {
        const QRectF box = markerRect(marker);
        const QPointF anchor = pointForCoordinate(marker->position());
        painter.save();
        // Turns the marker about its anchor, so the spot it marks stays put; save and restore keep
        // the turn from reaching the next marker.
        painter.translate(anchor);
        painter.rotate(marker->rotation());
        painter.translate(-anchor);
        if (!marker->icon.isNull()) {
            painter.drawImage(box, marker->icon);
        } else {
            // The default pin: a red drop with a white dot.
            QPainterPath pin;
            const QPointF tip(box.center().x(), box.bottom());
            const double r = box.width() / 2;
            pin.moveTo(tip);
            pin.cubicTo(tip + QPointF(-r * 0.2, -r * 0.9), box.topLeft() + QPointF(0, r * 1.6),
                box.topLeft() + QPointF(0, r));
            // Qt measures angles anticlockwise from the right, so this starts at the left edge and
            // sweeps clockwise over the top to the right edge.
            pin.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -180);
            pin.cubicTo(
                box.topRight() + QPointF(0, r * 1.6), tip + QPointF(r * 0.2, -r * 0.9), tip);
            painter.setPen(QPen(QColor(0xA5, 0x1C, 0x1C), 1));
            painter.setBrush(QColor(0xE5, 0x39, 0x35));
            painter.drawPath(pin);
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPointF(box.center().x(), box.top() + r), r * 0.35, r * 0.35);
        }
        painter.restore();
    }
    // Drawn after the loop, so the bubble lies over all markers. The map is checked because a
    // selected marker may no longer belong to this one.
    if (selected && selected->map() == this
        && !(selected->title.isEmpty() && selected->snippet.isEmpty())) {
        const QRectF box = markerRect(selected);
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics titleMetrics(bold);
        const QFontMetrics snippetMetrics(font());
        // Leaves a margin of 8 on both sides; longer text is shortened with an ellipsis. The 12
        // added to the text width matches the inset of 6 on each side of `inner`.
        const double w = std::min(width() - 16.0,
            12.0
                + std::max(titleMetrics.horizontalAdvance(selected->title),
                    snippetMetrics.horizontalAdvance(selected->snippet)));
        const double h = 10.0 + titleMetrics.height()
            + (selected->snippet.isEmpty() ? 0 : snippetMetrics.height());
        QRectF bubble(box.center().x() - w / 2, box.top() - h - 6, w, h);
        // The width limit above keeps the upper bound at 8 or more, as std::clamp needs.
        bubble.moveLeft(std::clamp(bubble.left(), 8.0, width() - w - 8.0));
        painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(bubble, 6, 6);
        painter.setPen(Qt::black);
        painter.setFont(bold);
        const QRectF inner = bubble.adjusted(6, 5, -6, -5);
        painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop,
            titleMetrics.elidedText(selected->title, Qt::ElideRight, int(inner.width())));
        painter.setFont(font());
        painter.setPen(QColor(0x55, 0x55, 0x55));
        painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom,
            snippetMetrics.elidedText(selected->snippet, Qt::ElideRight, int(inner.width())));
    }
}

void MapView::drawMyLocation(QPainter& painter)
{
    if (!myLocationOn || !deviceFix)
        return;
    const QPointF at = pointForCoordinate(deviceFix->coordinate);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x42, 0x85, 0xF4, 50));
    // The halo's radius is tied to myLocationDirtyRect: a larger halo needs a larger rectangle
    // there, or its rim would be left behind when the dot moves.
    painter.drawEllipse(at, 22, 22);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(0x42, 0x85, 0xF4));
    painter.drawEllipse(at, 8, 8);
}

void MapView::drawButtons(QPainter& painter)
{
    const QRectF button = myLocationButtonRect();
    if (!button.isEmpty()) {
        painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(button);
        painter.setPen(QPen(QColor(0x42, 0x85, 0xF4), 2));
        painter.setBrush(Qt::NoBrush);
        const QPointF c = button.center();
        painter.drawEllipse(c, 8, 8);
        painter.drawLine(QPointF(c.x(), c.y() - 14), QPointF(c.x(), c.y() - 8));
        painter.drawLine(QPointF(c.x(), c.y() + 8), QPointF(c.x(), c.y() + 14));
        painter.drawLine(QPointF(c.x() - 14, c.y()), QPointF(c.x() - 8, c.y()));
        painter.drawLine(QPointF(c.x() + 8, c.y()), QPointF(c.x() + 14, c.y()));
    }
    // Shown just while the map is turned. normalizedBearing yields an exact 0 for north, which
    // makes this comparison reliable there.
    if (settings.compassButton && current.bearing != 0) {
        const QPointF c(layoutDirection() == Qt::RightToLeft ? 36 : width() - 36, 36);
        painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(c, 20, 20);
        painter.save();
        painter.translate(c);
        // Turned against the bearing so that the red half points north: with east at the top
        // (bearing 90) it points left.
        painter.rotate(-current.bearing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE5, 0x39, 0x35));
        painter.drawPolygon(QPolygonF { QPointF(0, -14), QPointF(5, 0), QPointF(-5, 0) });
        painter.setBrush(QColor(0x90, 0x90, 0x90));
        painter.drawPolygon(QPolygonF { QPointF(0, 14), QPointF(5, 0), QPointF(-5, 0) });
        painter.restore();
    }
}
