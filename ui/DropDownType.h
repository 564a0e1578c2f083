#pragma once

#include <QString>
#include <optional>

// Which drop-down was tapped; each case's text is also the key of its title.
enum class DropDownType { source, sortBy, destination };

namespace DropDownTypes {
QString rawValue(DropDownType type);
std::optional<DropDownType> fromRawValue(const QString& text);
} // namespace DropDownTypes
