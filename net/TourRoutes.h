#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// Tourism areas, tour guides and programmes, tour reservations, guide
// applications, advertisements and languages.
class TourRoutes final : public RouteCase {
public:
    enum class Case {
        GetTourismExperts,
        GetTourismProgramsByAreaId,
        GetTourismExpertDetails,
        AddTourismExpert,
        AddTourReservation,
        VisitTourismProgram,
        UpdateTourismExpertAreaPrograms,
        AcceptOrRejectReservation,
        getTourismReservationForDriver,
        GetTouristTourReservations,
        GetTouristAreas,
        GetAdvertisments,
        GetLanguages
    };

    static TourRoutes GetTourismExperts(qint64 areaId, qint64 page);
    static TourRoutes GetTourismProgramsByAreaId(qint64 areaId, qint64 page);
    static TourRoutes GetTourismExpertDetails(qint64 tourGuideId, qint64 TouristAreaId);
    static TourRoutes AddTourismExpert(const QMap<QString, QString>& params);
    static TourRoutes AddTourReservation(const Parameters& params);
    static TourRoutes VisitTourismProgram(qint64 id);
    static TourRoutes UpdateTourismExpertAreaPrograms(const Parameters& params);
    static TourRoutes AcceptOrRejectReservation(qint64 reservationId, bool isAccept);
    static TourRoutes getTourismReservationForDriver(qint64 page, bool isCurrent);
    static TourRoutes GetTouristTourReservations(qint64 page);
    static TourRoutes GetTouristAreas();
    static TourRoutes GetAdvertisments();
    static TourRoutes GetLanguages();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    TourRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
