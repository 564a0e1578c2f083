/*
 * Describes a line's path and stroke and remembers which map, if any, shows it.
 */
#pragma once

#include "platform/mapview/MapPath.h"

#include <QColor>
#include <QObject>
#include <QPointer>

class MapView;

// A line drawn along a path.
class Polyline : public QObject {
    Q_OBJECT
public:
    explicit Polyline(const MapPath& path = {}, QObject* parent = nullptr);
    ~Polyline() override;

    MapPath path;
    double strokeWidth = 1;
    QColor strokeColor = Qt::blue;

    MapView* map() const { return owner; }
    void setMap(MapView* map);

private:
    friend class MapView;
    // Turns null by itself if the map is destroyed first, so the destructor then has no map to
    // call.
    QPointer<MapView> owner;
};
