#pragma once

#include <QString>
#include <optional>

// An entry chosen for a drop-down: only its name is shown.
struct NameModel {
    std::optional<QString> name;
};
