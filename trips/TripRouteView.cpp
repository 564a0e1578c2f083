/*
 * Shows one tappable line and hands its tap to the owner's didTapOnRoute.
 */
#include "trips/TripRouteView.h"

TripRouteView::TripRouteView(QWidget* parent)
    : TripSectionCard(QStringLiteral("trip_route_title"), parent)
{
    routeLabel = tappableLabel(QStringLiteral("open_trip_route_on_map"), [this] { openMap(); });
    body->addWidget(routeLabel);
}

void TripRouteView::openMap()
{
    // Calling an empty std::function would throw.
    if (didTapOnRoute)
        didTapOnRoute();
}
