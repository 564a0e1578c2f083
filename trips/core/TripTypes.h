#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A trip's type, by the server's "TripTypeId".
class TripTypes {
public:
    enum Case : qint64 {
        carpooling = 1,
        privateTrip = 2,
        prebookingTrip = 3,
        tourismTour = 4,
    };

    constexpr TripTypes(Case value)
        : value(value)
    {
    }
    // None for any id outside 1 to 4.
    static std::optional<TripTypes> fromRawValue(qint64 rawValue);
    // The type the rules use: an absent or unlisted id is a carpool trip.
    static TripTypes ruleType(std::optional<qint64> typeId);

    qint64 rawValue() const { return value; }
    operator Case() const { return value; }

    // The metadata's name of the type: the first trip-type entry with this id, its
    // right-to-left name first, else its English name; empty without one.
    QString title() const;

    // Whether trip details hide the captain card / the tour-guide card.
    bool hidesDriverView() const;
    bool hidesTourGuideView() const;

private:
    Case value;
};
