/*
 * Declares a route type with a private constructor, so other code obtains it from the static
 * factory and uses it through RouteCase.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The parcel-sending request.
class PackageRoutes final : public RouteCase {
public:
    enum class Case { AddRequestsToSendPackage };

    static PackageRoutes AddRequestsToSendPackage();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    PackageRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
