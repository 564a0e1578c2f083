/*
 * Describes the tour requests as values: each static method picks a Case and, where needed, a set
 * of named parameters. The constructor uses the Case as an index into the table of route texts and
 * HTTP methods and hands that row with the parameters to RouteCase. Nothing is sent from here.
 */
#include "net/TourRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "GetTourismExperts", "GetTourismExpertsByAreaId", GET },
    { "GetTourismProgramsByAreaId", nullptr, GET },
    { "GetTourismExpertDetails", nullptr, GET },
    { "AddTourismExpert", nullptr, POST },
    { "AddTourReservation", "AddTourismReservation", POST },
    { "VisitTourismProgram", nullptr, POST },
    { "UpdateTourismExpertAreaPrograms", nullptr, POST },
    { "AcceptOrRejectReservation", nullptr, GET },
    { "getTourismReservationForDriver", nullptr, GET },
    { "GetTouristTourReservations", nullptr, GET },
    { "GetTouristAreas", nullptr, GET },
    { "GetAdvertisments", "GetAllAdvertisments", GET },
    { "GetLanguages", nullptr, GET },
};
} // namespace

// The index is not range-checked, so each Case needs its row at the same position in the table.
// The base is built before the member which, and both initialisers read the parameter of that
// name.
TourRoutes::TourRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList TourRoutes::headers() const
{
    using enum RouteHeaders::Name;
    // The Case is not consulted: GET and POST routes ask for the same three headers.
    return RouteHeaders::build({ contentType, authorization, requestKey });
}

TourRoutes TourRoutes::GetTourismExperts(qint64 areaId, qint64 /*page*/)
{
    return TourRoutes(
        Case::GetTourismExperts, Parameters { { QStringLiteral("TouristAreaId"), areaId } });
}

TourRoutes TourRoutes::GetTourismProgramsByAreaId(qint64 areaId, qint64 /*page*/)
{
    return TourRoutes(Case::GetTourismProgramsByAreaId,
        Parameters { { QStringLiteral("TouristAreaId"), areaId } });
}

// Both ids are qint64, so swapping them still compiles: the guide's id comes first and is sent as
// "Id", the area's second.
TourRoutes TourRoutes::GetTourismExpertDetails(qint64 tourGuideId, qint64 TouristAreaId)
{
    return TourRoutes(Case::GetTourismExpertDetails,
        Parameters { { QStringLiteral("Id"), tourGuideId },
            { QStringLiteral("TouristAreaId"), TouristAreaId } });
}

TourRoutes TourRoutes::AddTourismExpert(const QMap<QString, QString>& params)
{
    // Values go in as text, so an entry with "30" stays the text "30", unlike the numeric ids of
    // the other routes. An empty map gives a present but empty set of parameters.
    Parameters p;
    for (auto it = params.begin(); it != params.end(); ++it)
        p.insert(it.key(), it.value());
    return TourRoutes(Case::AddTourismExpert, p);
}

TourRoutes TourRoutes::AddTourReservation(const Parameters& params)
{
    // The caller chooses the keys; they are passed on without a check.
    return TourRoutes(Case::AddTourReservation, params);
}

TourRoutes TourRoutes::VisitTourismProgram(qint64 id)
{
    return TourRoutes(
        Case::VisitTourismProgram, Parameters { { QStringLiteral("TourismProgramId"), id } });
}

TourRoutes TourRoutes::UpdateTourismExpertAreaPrograms(const Parameters& params)
{
    return TourRoutes(Case::UpdateTourismExpertAreaPrograms, params);
}

TourRoutes TourRoutes::AcceptOrRejectReservation(qint64 reservationId, bool isAccept)
{
    // One route carries both answers: (42, false) gives reservationID 42 and isAccept false. Key
    // spelling differs between routes, as with "isAccept" here and "IsCurrent" below, so keys
    // cannot be copied from one to another.
    return TourRoutes(Case::AcceptOrRejectReservation,
        Parameters { { QStringLiteral("reservationID"), reservationId },
            { QStringLiteral("isAccept"), isAccept } });
}

TourRoutes TourRoutes::getTourismReservationForDriver(qint64 page, bool isCurrent)
{
    return TourRoutes(Case::getTourismReservationForDriver,
        Parameters {
            { QStringLiteral("Page"), page }, { QStringLiteral("IsCurrent"), isCurrent } });
}

TourRoutes TourRoutes::GetTouristTourReservations(qint64 /*page*/)
{
    // With no second argument, the parameters take the constructor's default.
    return TourRoutes(Case::GetTouristTourReservations);
}

TourRoutes TourRoutes::GetTouristAreas()
{
    return TourRoutes(Case::GetTouristAreas);
}

TourRoutes TourRoutes::GetAdvertisments()
{
    return TourRoutes(Case::GetAdvertisments);
}

TourRoutes TourRoutes::GetLanguages()
{
    // Uses the table's last row, index 12 counting from 0. A Case added after this one needs its
    // row added after that one.
    return TourRoutes(Case::GetLanguages);
}
