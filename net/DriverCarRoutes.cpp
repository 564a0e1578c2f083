/*
 * Describes the car requests by case, table row and parameters. Each static function names a Case
 * and hands over its parameters, the constructor passes that case's table row to RouteCase, and
 * headers() gives the same three headers whatever the case. Nothing is sent here.
 */
#include "net/DriverCarRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "deleteCar", nullptr, GET },
    { "SetThisCarDefault", nullptr, GET },
    { "ChangeCarCategory", nullptr, GET },
    { "AddCarPhoto", nullptr, POST },
    { "AddCar", nullptr, POST },
    { "getAllCars", nullptr, GET },
    { "GetCarCategoriesWithPriority", nullptr, GET },
};
} // namespace

// The cast makes the enum position the table index: AddCar is 4 and picks the fifth row. A row out
// of order would give a request another case's name and method.
DriverCarRoutes::DriverCarRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList DriverCarRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ requestKey, authorization, contentType });
}

DriverCarRoutes DriverCarRoutes::deleteCar(qint64 carId)
{
    // The key is spelled carId here, but CarId in the two functions below.
    return DriverCarRoutes(Case::deleteCar, Parameters { { QStringLiteral("carId"), carId } });
}

DriverCarRoutes DriverCarRoutes::SetThisCarDefault(qint64 carId)
{
    return DriverCarRoutes(
        Case::SetThisCarDefault, Parameters { { QStringLiteral("CarId"), carId } });
}

DriverCarRoutes DriverCarRoutes::ChangeCarCategory(qint64 carId, qint64 categoryId)
{
    return DriverCarRoutes(Case::ChangeCarCategory,
        Parameters {
            { QStringLiteral("CarId"), carId }, { QStringLiteral("CarCategoryId"), categoryId } });
}

DriverCarRoutes DriverCarRoutes::AddCarPhoto(const Parameters& params)
{
    return DriverCarRoutes(Case::AddCarPhoto, params);
}

DriverCarRoutes DriverCarRoutes::AddCar(const Parameters& params)
{
    return DriverCarRoutes(Case::AddCar, params);
}

DriverCarRoutes DriverCarRoutes::getAllCars()
{
    // No parameters are given, so RouteCase gets an absent set, not an empty one.
    return DriverCarRoutes(Case::getAllCars);
}

DriverCarRoutes DriverCarRoutes::GetCarCategoriesWithPriority()
{
    return DriverCarRoutes(Case::GetCarCategoriesWithPriority);
}
