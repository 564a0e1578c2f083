#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// Withdrawal to a phone wallet and the verification of its phone number.
class PayoutRoutes final : public RouteCase {
public:
    enum class Case { WithdrawalRequestToSTCWallet, VerifyPaymentPhoneNumber };

    static PayoutRoutes WithdrawalRequestToSTCWallet(qint64 amount, const QString& phoneNumber);
    static PayoutRoutes VerifyPaymentPhoneNumber(const QString& vcode);

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    PayoutRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
