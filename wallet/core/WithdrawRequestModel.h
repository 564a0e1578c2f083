#pragma once

#include <QJsonObject>
#include <QString>

// A bank withdrawal request: the account is the IBAN text after the fixed "SA".
struct WithdrawRequestModel {
    qint64 bankId = 0;
    double amount = 0;
    QString accountNumber;

    QJsonObject toJson() const
    {
        return QJsonObject { { QStringLiteral("BankId"), bankId },
            { QStringLiteral("Amount"), amount },
            { QStringLiteral("AccountNumber"), accountNumber } };
    }
};
