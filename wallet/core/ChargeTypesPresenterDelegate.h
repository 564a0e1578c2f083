#pragma once

#include "wallet/core/ChargeTypeEnum.h"

// The top-up method list as its presenter sees it.
class ChargeTypesPresenterDelegate {
public:
    virtual ~ChargeTypesPresenterDelegate() = default;
    virtual void openCharge(const ChargeTypeEnum& type) = 0;
};
