#pragma once

#include <QString>
#include <functional>
#include <optional>

class Legs;
class QObject;

// The app's API manager: one shared instance, with no state of its own.
class ApiManager {
public:
    static ApiManager& shared();

    using DirectionsSuccess
        = std::function<void(const Legs& leg, const std::optional<QString>& encodedPath)>;
    using DirectionsFailure = std::function<void(const QString& message)>;

    // A driving route from the Directions service: the first leg of the first route
    // and that route's encoded overview path. Exactly one callback runs, on the main
    // thread, while context (when given) lives, unless the API origin ends the
    // session. Defined with the Directions records (maps/core), which net/ cannot
    // name.
    void getDirections(double originLatitude, double originLongitude, double destinationLatitude,
        double destinationLongitude, DirectionsFailure failure, DirectionsSuccess success,
        QObject* context = nullptr);

private:
    ApiManager() = default;
};
