#pragma once

#include "app/core/ScreenRef.h"
#include "carpool/core/CarpoolingTripItem.h"
#include "net/URLRequestBuilder.h"
#include "prebook/core/PrebookingTripItemModel.h"
#include "trips/core/TripItemModel.h"
#include "trips/core/TripTypesApis.h"

#include <QList>
#include <QObject>
#include <optional>

class PassengerTripsPresenterDelegate;

// The pages of one trip list: the kind decides the route, the row record and the
// screen a tapped row opens. Pages count from 0; a page under 30 rows ends paging.
class PassengerTripsPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int pageLength = 30;

    PassengerTripsPresenter(bool isCurrent, TripTypesApis tripType, QObject* parent = nullptr);

    // The list screen, held weakly: a QObject that is a PassengerTripsPresenterDelegate.
    void setDelegate(QObject* screen)
    {
        delegate = ScreenRef<PassengerTripsPresenterDelegate>(screen);
    }

    int page = 0; // the page asked for next
    int pageSize = 0; // rows the pages received so far hold when full
    bool isLoadMore = false; // a page request runs
    QList<PrebookingTripItemModel> prepookingAndTourismTrips;
    QList<CarpoolingTripItem> carpoolingTrips;
    QList<TripItemModel> trips;
    bool isCurrent;
    TripTypesApis tripType;

    // Asks the next page unless one is on its way.
    void getTrips();
    // Starts again at page 0. A page on its way is left to end, its reply dropped,
    // and page 0 asked then, so the list always starts from the first page.
    void refresh();
    // The paging trigger: a row about to show.
    void willDisplayRow(int row);
    // Pushes the details screen of the row's trip on the screen's navigation stack.
    void didSelectTrip(int row);

    // Rows in the kind's list.
    int rowCount() const;
    // The trip id of the row: "Id" of a carpool row, "TripId" of the others.
    std::optional<qint64> tripIdAt(int row) const;

private:
    PassengerTripsPresenterDelegate* screen() const;
    template <typename Row> void send(const URLRequestBuilder& route, QList<Row>& list);
    // Ends the request that ran; false when a refresh came meanwhile and took over.
    bool finishRequest();

    ScreenRef<PassengerTripsPresenterDelegate> delegate;
    bool refreshPending = false;
};
