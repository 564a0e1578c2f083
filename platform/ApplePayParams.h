#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The payment parameters of a pay-sheet payment: the checkout and the sheet's token.
struct ApplePayParams {
    QString checkoutId;
    QByteArray tokenData;
    QString shopperResultURL;
    // Nothing without a checkout id or token data.
    static std::optional<ApplePayParams> create(
        const QString& checkoutId, const QByteArray& tokenData)
    {
        if (checkoutId.isEmpty() || tokenData.isEmpty())
            return std::nullopt;
        return ApplePayParams { checkoutId, tokenData, {} };
    }
};
