#pragma once

#include "app/core/PaymentWay.h"

#include <QString>
#include <optional>

// The kind of a wallet top-up: through the gateway with a payment way, by coupon
// code, or by a prepaid charging card; with its localized texts.
class ChargeTypeEnum {
public:
    enum class Kind { credit, copoun, chargingCard };

    static ChargeTypeEnum credit(const PaymentWay& way)
    {
        return ChargeTypeEnum(Kind::credit, way);
    }
    static ChargeTypeEnum copoun() { return ChargeTypeEnum(Kind::copoun); }
    static ChargeTypeEnum chargingCard() { return ChargeTypeEnum(Kind::chargingCard); }

    Kind kind() const { return which; }
    // The way a gateway top-up pays with; nothing for the other kinds.
    const std::optional<PaymentWay>& paymentWay() const { return way; }

    QString titleKey() const;
    QString textFieldTitleKey() const;
    QString hintKey() const;

    // The localized texts of the keys above; screenTitle is "charge_button" for all.
    QString title() const;
    QString textFieldTitle() const;
    QString hint() const;
    QString screenTitle() const;

private:
    explicit ChargeTypeEnum(Kind kind, std::optional<PaymentWay> way = std::nullopt)
        : which(kind)
        , way(std::move(way))
    {
    }
    Kind which;
    std::optional<PaymentWay> way;
};
