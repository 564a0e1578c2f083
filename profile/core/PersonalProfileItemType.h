#pragma once

#include <QList>
#include <QString>

// The rows of the personal profile.
enum class PersonalProfileItemType { edit_profile, rates, favorites, identity, verifications };

namespace PersonalProfileItemTypes {
const QList<PersonalProfileItemType>& allCases();
// The row title, also the title key of the screen it opens.
QString title(PersonalProfileItemType item);
QString icon(PersonalProfileItemType item);
} // namespace PersonalProfileItemTypes
