/*
 * Maps the menu's enum to its title keys and icon names, and supplies the ordered lists of cases.
 * Raw values are looked up by position in allCases, so the order of that list matters.
 */
#include "profile/core/MoreItemType.h"

const QList<MoreItemType>& MoreItemTypes::allCases()
{
    // Must follow the enum's declaration order, because fromRawValue uses the raw number as an
    // index: 5 gives language, 8 gives emergency and 9 gives none.
    static const QList<MoreItemType> cases { MoreItemType::contact_us,
        MoreItemType::terms_and_conditions, MoreItemType::obligations, MoreItemType::about_app,
        MoreItemType::earn_from_app, MoreItemType::language, MoreItemType::biometric,
        MoreItemType::faq, MoreItemType::emergency };
    return cases;
}

std::optional<MoreItemType> MoreItemTypes::fromRawValue(int raw)
{
    if (raw < 0 || raw >= allCases().size())
        return std::nullopt;
    return allCases().at(raw);
}

QString MoreItemTypes::title(MoreItemType item)
{
    switch (item) {
    case MoreItemType::contact_us:
        return QStringLiteral("contact_us");
    case MoreItemType::terms_and_conditions:
        return QStringLiteral("terms_and_conditions");
    case MoreItemType::obligations:
        return QStringLiteral("obligations");
    case MoreItemType::about_app:
        return QStringLiteral("about_app");
    case MoreItemType::earn_from_app:
        return QStringLiteral("earn_from_app");
    case MoreItemType::language:
        // This key and the biometric one differ from the names of their enum cases.
        return QStringLiteral("language_settings");
    case MoreItemType::biometric:
        return QStringLiteral("enable_biometric");
    case MoreItemType::faq:
        return QStringLiteral("faq");
    case MoreItemType::emergency:
        return QStringLiteral("emergency");
    }
    return {};
}

QString MoreItemTypes::icon(MoreItemType item)
{
    switch (item) {
    case MoreItemType::contact_us:
        return QStringLiteral("contact-us");
    case MoreItemType::terms_and_conditions:
        return QStringLiteral("terms");
    case MoreItemType::obligations:
        return QStringLiteral("obligations");
    case MoreItemType::about_app:
        return QStringLiteral("about-us");
    case MoreItemType::earn_from_app:
        return QStringLiteral("earn-from-app");
    case MoreItemType::language:
        return {};
    case MoreItemType::biometric:
        return QStringLiteral("biometric");
    case MoreItemType::faq:
        return QStringLiteral("faq");
    case MoreItemType::emergency:
        return QStringLiteral("emergency-call");
    }
    return {};
}

QList<MoreItemType> MoreItemTypes::menuItems()
{
    // Works on a copy, so the shared list stays whole. Rows after the removed case move up by one:
    // faq has raw value 7 but menu row 6, so a menu row must be looked up in this list and not
    // passed to fromRawValue.
    QList<MoreItemType> items = allCases();
    items.removeAll(MoreItemType::biometric);
    return items;
}
