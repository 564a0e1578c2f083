/*
 * Describes wallet requests as values. Factories wrap a single argument under its parameter name
 * or pass ready-made Parameters through, and the constructor looks up the row in cases by the
 * Case's number, so AddWithdrawalRequest, 1, takes the second row, the one POST.
 */
#include "net/WalletRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "GetAllTransactions", nullptr, GET },
    { "AddWithdrawalRequest", nullptr, POST },
    { "AddTransaction", nullptr, GET },
    { "AddCoupon", nullptr, GET },
    { "WithdrawReferralPoints", nullptr, GET },
};
} // namespace

WalletRoutes::WalletRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList WalletRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, requestKey, authorization });
}

WalletRoutes WalletRoutes::GetAllTransactions(qint64 page)
{
    return WalletRoutes(Case::GetAllTransactions, Parameters { { QStringLiteral("Page"), page } });
}

WalletRoutes WalletRoutes::AddWithdrawalRequest(const Parameters& params)
{
    return WalletRoutes(Case::AddWithdrawalRequest, params);
}

WalletRoutes WalletRoutes::AddTransaction(const QString& cardNumber)
{
    return WalletRoutes(
        Case::AddTransaction, Parameters { { QStringLiteral("CardNumber"), cardNumber } });
}

// An empty coupon still yields a Coupon entry, unlike WithdrawReferralPoints(), which passes no
// Parameters at all.
WalletRoutes WalletRoutes::AddCoupon(const QString& coupon)
{
    return WalletRoutes(Case::AddCoupon, Parameters { { QStringLiteral("Coupon"), coupon } });
}

WalletRoutes WalletRoutes::WithdrawReferralPoints()
{
    return WalletRoutes(Case::WithdrawReferralPoints);
}
