#pragma once

#include "trips/PlaceCell.h"
#include "trips/TripSectionCard.h"

#include <QList>
#include <QTableWidget>

// The stops of a tourism programme. The list does not scroll: it is as tall as its
// rows. Several rows may be selected; the owner reads the selection.
class TripProgramView : public TripSectionCard, public PlaceTableViewCellDelegate {
    Q_OBJECT
public:
    explicit TripProgramView(QWidget* parent = nullptr);

    QTableWidget* tableView = nullptr;
    QList<TourismRouteModel> places;

    void reloadOnMainQueue();
    PlaceCell* cellAt(int row) const;
    // Directions to the stop when it has both coordinates.
    void openPlaceInMaps(PlaceCell* cell);
    void didTapOnMap(PlaceCell* cell) override { openPlaceInMaps(cell); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    // Each row as tall as its cell needs at the table's width (a long name wraps).
    void fitRows();
};
