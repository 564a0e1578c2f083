#pragma once

#include <QString>
#include <Qt>
#include <optional>

// The one rule for records that carry an English name and a second-language ("LT")
// name: the LT name in a right-to-left layout (Arabic), the English name otherwise;
// an absent name is the empty text.
QString localizedName(const std::optional<QString>& english,
    const std::optional<QString>& secondLanguage, Qt::LayoutDirection direction);
// The same for the application's current layout direction.
QString localizedName(
    const std::optional<QString>& english, const std::optional<QString>& secondLanguage);
