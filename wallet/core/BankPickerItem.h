#pragma once

#include "app/core/PickerDisplayable.h"
#include "wallet/core/BankModel.h"

// A bank as a row of the list picker: its Arabic name right to left, else its English one.
class BankPickerItem : public PickerDisplayable {
public:
    explicit BankPickerItem(BankModel bank)
        : bank(std::move(bank))
    {
    }
    BankModel bank;
    std::optional<qint64> id() const override { return bank.id; }
    QString name() const override;
};
