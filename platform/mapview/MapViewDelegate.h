#pragma once

#include "platform/mapview/MapCamera.h"

class MapView;
class Marker;

// What a map view tells its delegate, in this order for one movement: will move,
// camera changed (each gesture or animation step), idle (once, a turn after the
// movement ends).
class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    virtual void mapViewWillMove(MapView* map, bool gesture)
    {
        (void)map;
        (void)gesture;
    }
    virtual void mapViewDidChange(MapView* map, const MapCamera& camera)
    {
        (void)map;
        (void)camera;
    }
    virtual void mapViewIdleAt(MapView* map, const MapCamera& camera)
    {
        (void)map;
        (void)camera;
    }
    virtual void mapViewDidBeginDraggingMarker(MapView* map, Marker* marker)
    {
        (void)map;
        (void)marker;
    }
    // True when the delegate handled the tap; otherwise the map centres on the device.
    virtual bool mapViewDidTapMyLocationButton(MapView* map)
    {
        (void)map;
        return false;
    }
};
