/*
 * Offers one factory per wallet route and hides the constructor, so the pairing of a Case with its
 * parameters stays in WalletRoutes.cpp.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// Transactions, withdrawal requests, charging cards, coupons, referral points.
class WalletRoutes final : public RouteCase {
public:
    // Order matters: the value is the row number in cases, so a new entry goes at the same
    // position in both.
    enum class Case {
        GetAllTransactions,
        AddWithdrawalRequest,
        AddTransaction,
        AddCoupon,
        WithdrawReferralPoints
    };

    static WalletRoutes GetAllTransactions(qint64 page);
    static WalletRoutes AddWithdrawalRequest(const Parameters& params);
    static WalletRoutes AddTransaction(const QString& cardNumber);
    static WalletRoutes AddCoupon(const QString& coupon);
    static WalletRoutes WithdrawReferralPoints();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    WalletRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
