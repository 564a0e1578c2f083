#pragma once

#include <QString>
#include <optional>

// Parameter keys of the tourism and prebooking screens. A case stands for its text, the key itself;
// fromRawValue accepts exactly those texts, letter case included.
class ParamterConstant {
public:
    enum Case {
        TouristAreaId,
        IsCurrent,
        Page,
        GuideLicence,
        HourCost,
        Bio,
        TourismExpertAreas,
        TourismExpertLanguages,
        YearsOfExperienceCount,
        TourismProgramFile,
        TourismExpertId,
        SeatCount,
        IsCash,
        FromLatitude,
        FromLongitude,
        FromCaption,
        StartDateTime,
        EndDateTime,
        TourismProgram,
        Id,
        PrebookingOfferId,
        TourReservationId
    };

    constexpr ParamterConstant(Case value)
        : value(value)
    {
    }
    static std::optional<ParamterConstant> fromRawValue(const QString& text);
    QString rawValue() const;
    operator Case() const { return value; }

private:
    Case value;
};
