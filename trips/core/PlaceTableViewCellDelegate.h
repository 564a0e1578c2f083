#pragma once

class PlaceCell;

// Told when a place row's map button is tapped.
class PlaceTableViewCellDelegate {
public:
    virtual ~PlaceTableViewCellDelegate() = default;
    virtual void didTapOnMap(PlaceCell* cell) = 0;
};
