#pragma once

#include <QList>
#include <QString>
#include <optional>

// The rows of the More menu.
enum class MoreItemType {
    contact_us,
    terms_and_conditions,
    obligations,
    about_app,
    earn_from_app,
    language,
    biometric,
    faq,
    emergency
};

namespace MoreItemTypes {
// Every case in declaration order.
const QList<MoreItemType>& allCases();
// None above 8 or below 0.
std::optional<MoreItemType> fromRawValue(int raw);
// The localization key of the row title.
QString title(MoreItemType item);
// The image name of the row icon; empty for the language row.
QString icon(MoreItemType item);
// The rows the menu lists: every case but the biometric one.
QList<MoreItemType> menuItems();
} // namespace MoreItemTypes
