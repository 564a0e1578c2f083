#pragma once

#include <QString>
#include <optional>

// A tourism area.
struct AreaModel {
    std::optional<qint64> id;
    std::optional<QString> name;
};
