/*
 * Offers one static function per car request; it picks the Case and fills in the parameters, since
 * the constructor is private, and kind() tells later which request it was.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// A captain's cars, their photos, the default car and the car category.
class DriverCarRoutes final : public RouteCase {
public:
    // The positions index the table in the .cpp, so a new case goes at the same place in both.
    enum class Case {
        deleteCar,
        SetThisCarDefault,
        ChangeCarCategory,
        AddCarPhoto,
        AddCar,
        getAllCars,
        GetCarCategoriesWithPriority
    };

    static DriverCarRoutes deleteCar(qint64 carId);
    static DriverCarRoutes SetThisCarDefault(qint64 carId);
    static DriverCarRoutes ChangeCarCategory(qint64 carId, qint64 categoryId);
    static DriverCarRoutes AddCarPhoto(const Parameters& params);
    static DriverCarRoutes AddCar(const Parameters& params);
    static DriverCarRoutes getAllCars();
    static DriverCarRoutes GetCarCategoriesWithPriority();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    DriverCarRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
