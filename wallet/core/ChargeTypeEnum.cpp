/*
 * Derives every text of a top-up kind from one base key, so the title, field title and hint keys
 * stay in step.
 */
#include "wallet/core/ChargeTypeEnum.h"

#include "app/core/Localization.h"

QString ChargeTypeEnum::titleKey() const
{
    switch (which) {
    case Kind::credit:
        return QStringLiteral("charge_wallet_using_credit");
    case Kind::copoun:
        return QStringLiteral("charge_wallet_using_copoun");
    // Leaves the switch for the shared return below, which also gives the function a value on
    // every path.
    case Kind::chargingCard:
        break;
    }
    return QStringLiteral("charge_wallet_using_card");
}

QString ChargeTypeEnum::textFieldTitleKey() const
{
    // For a coupon this gives "charge_wallet_using_copoun_textfield_title".
    return titleKey() + QStringLiteral("_textfield_title");
}

QString ChargeTypeEnum::hintKey() const
{
    return titleKey() + QStringLiteral("_textfield_hint");
}

QString ChargeTypeEnum::title() const
{
    return L(titleKey());
}

QString ChargeTypeEnum::textFieldTitle() const
{
    return L(textFieldTitleKey());
}

QString ChargeTypeEnum::hint() const
{
    return L(hintKey());
}

QString ChargeTypeEnum::screenTitle() const
{
    return L(QStringLiteral("charge_button"));
}
