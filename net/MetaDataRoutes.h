#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The server metadata and the lookup lists. Every case is a GET without
// parameters, and none carries the bearer header.
class MetaDataRoutes final : public RouteCase {
public:
    enum class Case {
        getFAQs,
        getBanks,
        getTermAndConditions,
        AboutApplication,
        getCarMetaData,
        GetAirportsAndZoones,
        getTutorials,
        GetCities,
        metaData,
        getCityNames
    };

    static MetaDataRoutes getFAQs();
    static MetaDataRoutes getBanks();
    static MetaDataRoutes getTermAndConditions();
    static MetaDataRoutes AboutApplication();
    static MetaDataRoutes getCarMetaData();
    static MetaDataRoutes GetAirportsAndZoones();
    static MetaDataRoutes getTutorials();
    static MetaDataRoutes GetCities();
    static MetaDataRoutes metaData();
    static MetaDataRoutes getCityNames();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    MetaDataRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
