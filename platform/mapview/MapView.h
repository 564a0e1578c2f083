#pragma once

#include "platform/Location.h"
#include "platform/LocationManagerDelegate.h"
#include "platform/mapview/MapCamera.h"
#include "platform/mapview/MapViewDelegate.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <optional>

class LocationManager;
class Marker;
class Polyline;
class QVariantAnimation;

// The map: a Web Mercator camera over raster tiles (when "mapTilesUrl" names an XYZ
// template) or over a street-like grid, with lines, markers and the my-location dot.
// Drag pans, the wheel and a double click zoom.
class MapView : public QWidget, private LocationManagerDelegate {
    Q_OBJECT
public:
    struct Settings {
        bool scrollGestures = true;
        bool zoomGestures = true;
        bool rotateGestures = true;
        bool allowScrollGesturesDuringRotateOrZoom = true;
        bool myLocationButton = false;
        bool compassButton = false;
    };
    static constexpr int animationMs = 500;

    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    MapViewDelegate* delegate = nullptr;
    Settings settings;

    MapCamera camera() const { return current; }
    void moveCamera(const MapCamera& camera);
    void animateCamera(const MapCamera& camera, int durationMs = animationMs);
    // The part of the view that other views cover: the camera's target sits at the centre
    // of what is left, and fits are made inside it. Setting it leaves the map as drawn.
    QMargins padding() const { return insets; }
    void setPadding(const QMargins& padding);
    // The view less its padding.
    QRectF visibleRect() const;
    // The camera that shows both corners inside the visible part, padding points from its
    // edges.
    MapCamera cameraForBounds(
        const QGeoCoordinate& first, const QGeoCoordinate& second, double padding) const;
    void moveCamera(const QGeoCoordinate& first, const QGeoCoordinate& second, double padding);
    void animateCamera(const QGeoCoordinate& first, const QGeoCoordinate& second, double padding);

    double minZoom() const { return lowest; }
    double maxZoom() const { return highest; }
    void setMinZoom(double min, double max);

    // Projection between view points and coordinates; the centre of the visible part is
    // the camera target.
    QPointF pointForCoordinate(const QGeoCoordinate& coordinate) const;
    QGeoCoordinate coordinateForPoint(const QPointF& point) const;
    QPointF viewCenter() const;

    bool isMyLocationEnabled() const { return myLocationOn; }
    void setMyLocationEnabled(bool enabled);
    std::optional<Location> myLocation() const { return deviceFix; }

    QList<Marker*> markers() const;
    QList<Polyline*> polylines() const;
    Marker* selectedMarker() const;
    void setSelectedMarker(Marker* marker);
    // Removes every marker and line.
    void clear();

    // The my-location button's place in the view (empty when it is not shown).
    QRectF myLocationButtonRect() const;
    // What a tap on the my-location button does.
    void tapMyLocationButton();

    // Web Mercator world point at zoom 0 (256 points across).
    static QPointF worldPoint(const QGeoCoordinate& coordinate);
    static QGeoCoordinate worldCoordinate(const QPointF& world);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class Marker;
    friend class Polyline;
    void addMarker(Marker* marker);
    void removeMarker(Marker* marker);
    void addPolyline(Polyline* line);
    void removePolyline(Polyline* line);

    MapCamera clamped(MapCamera camera) const;
    void setCamera(const MapCamera& camera);
    void beginMove(bool gesture);
    void scheduleIdle();
    void zoomAround(const QPointF& point, double delta);
    Marker* markerAt(const QPointF& point) const;
    QRectF markerRect(const Marker* marker) const;
    // What drawing the marker can touch, its rotation and its selection bubble included.
    QRect markerDirtyRect(const Marker* marker) const;
    QRect myLocationDirtyRect() const;

    void drawGround(QPainter& painter);
    void drawTiles(QPainter& painter);
    void drawPolylines(QPainter& painter);
    void drawMarkers(QPainter& painter);
    void drawMyLocation(QPainter& painter);
    void drawButtons(QPainter& painter);
    void requestTile(int z, int x, int y);

    void locationManagerDidUpdateLocations(
        LocationManager* manager, const QList<Location>& locations) override;

    MapCamera current;
    QMargins insets;
    double lowest = 2;
    double highest = 21;
    QList<QPointer<Marker>> markerList;
    QList<QPointer<Polyline>> lineList;
    QPointer<Marker> selected;
    QPointer<QVariantAnimation> animation;
    quint64 moveGeneration = 0;
    quint64 animationRun = 0;

    bool myLocationOn = false;
    LocationManager* locationManager = nullptr;
    std::optional<Location> deviceFix;

    enum class Press { none, pan, marker, button };
    Press press = Press::none;
    QPointF pressPoint;
    QPointF lastPoint;
    bool moved = false;
    QPointer<Marker> dragging;

    QString tileTemplate;
    QHash<QString, QImage> tiles;
    QHash<QString, bool> tilesAsked;
};
