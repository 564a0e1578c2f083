#pragma once

#include "wallet/core/Transaction.h"

#include <QList>
#include <optional>

// One page of the wallet's movements with the current balance in SAR.
struct WalletModel {
    std::optional<QList<Transaction>> transactions;
    std::optional<double> totalAmount;

    static std::optional<WalletModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
