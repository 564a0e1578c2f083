#pragma once

#include <QList>
#include <optional>

// The car categories the local server prices and drives, each with a start fee and a
// kilometre price.
struct DevCarCategory {
    qint64 id;
    const char* name;
    const char* nameLT;
    double perKm;
    double base;

    static const QList<DevCarCategory>& all();
    static std::optional<DevCarCategory> byId(qint64 id);
};
