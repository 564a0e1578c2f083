#pragma once

#include <QString>

// The services of the passenger home.
enum class ServiceType {
    request_ride,
    request_prebooking_trip,
    request_tour_guide,
    request_delivery_packages
};

// The title key of a service.
inline QString serviceTitle(ServiceType type)
{
    switch (type) {
    case ServiceType::request_ride:
        return QStringLiteral("find_ride");
    case ServiceType::request_prebooking_trip:
        return QStringLiteral("book_in_advance");
    case ServiceType::request_tour_guide:
        return QStringLiteral("tourism");
    case ServiceType::request_delivery_packages:
        return QStringLiteral("post");
    }
    return QString();
}

// The image of a service's box: the case name (a table, not a title key).
inline QString serviceImageName(ServiceType type)
{
    static const char* const names[] = { "request_ride", "request_prebooking_trip",
        "request_tour_guide", "request_delivery_packages" };
    return QString::fromLatin1(names[int(type)]);
}
