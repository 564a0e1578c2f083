#pragma once

#include <QGeoCoordinate>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

class MapView;
class QVariantAnimation;

// A pin on a map. Shown while its map is set; the anchor is the point of the icon
// (0..1 on each axis) that sits on the position, bottom centre by default.
class Marker : public QObject {
    Q_OBJECT
public:
    explicit Marker(const QGeoCoordinate& position = {}, QObject* parent = nullptr);
    ~Marker() override;

    QGeoCoordinate position() const { return where; }
    void setPosition(const QGeoCoordinate& position);
    double rotation() const { return angle; }
    void setRotation(double degrees);
    // Moves position and rotation together over durationMs (instant in tests).
    void animateTo(const QGeoCoordinate& position, double rotation, int durationMs);

    QString title;
    QString snippet;
    QImage icon; // a default pin when empty
    QPointF groundAnchor { 0.5, 1.0 };
    bool draggable = false;

    MapView* map() const { return owner; }
    void setMap(MapView* map);

private:
    friend class MapView;
    // force: draw even a step too small to see (a set position, a glide's last step).
    void place(const QGeoCoordinate& position, double rotation, bool force = true);

    QGeoCoordinate where;
    double angle = 0;
    QPointer<MapView> owner;
    QPointer<QVariantAnimation> moving;
    // Where it was last asked to be drawn.
    QGeoCoordinate drawnWhere;
    double drawnAngle = 0;
};
