/*
 * Supplies the rows of the personal profile: one shared list fixes their order, and two switches
 * turn a row into its title key and icon name. A row added to the enum also needs an entry in the
 * list and a case in both switches.
 */
#include "profile/core/PersonalProfileItemType.h"

const QList<PersonalProfileItemType>& PersonalProfileItemTypes::allCases()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const QList<PersonalProfileItemType> cases { PersonalProfileItemType::edit_profile,
        PersonalProfileItemType::rates, PersonalProfileItemType::favorites,
        PersonalProfileItemType::identity, PersonalProfileItemType::verifications };
    return cases;
}

QString PersonalProfileItemTypes::title(PersonalProfileItemType item)
{
    switch (item) {
    case PersonalProfileItemType::edit_profile:
        return QStringLiteral("edit_profile");
    case PersonalProfileItemType::rates:
        return QStringLiteral("rates");
    case PersonalProfileItemType::favorites:
        return QStringLiteral("favorites");
    case PersonalProfileItemType::identity:
        return QStringLiteral("identity");
    case PersonalProfileItemType::verifications:
        return QStringLiteral("verifications");
    }
    // Reached only by a value cast from outside the enum, which gets a null string.
    return {};
}

QString PersonalProfileItemTypes::icon(PersonalProfileItemType item)
{
    switch (item) {
    case PersonalProfileItemType::edit_profile:
        // The icon name differs from the title key in the first two rows only.
        return QStringLiteral("user");
    case PersonalProfileItemType::rates:
        return QStringLiteral("rate");
    case PersonalProfileItemType::favorites:
        return QStringLiteral("favorites");
    case PersonalProfileItemType::identity:
        return QStringLiteral("identity");
    case PersonalProfileItemType::verifications:
        return QStringLiteral("verifications");
    }
    return {};
}
