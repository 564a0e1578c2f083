#include "net/PayoutRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "WithdrawalRequestToSTCWallet", nullptr, POST },
    { "VerifyPaymentPhoneNumber", nullptr, GET },
};
} // namespace

PayoutRoutes::PayoutRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList PayoutRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, authorization, requestKey });
}

PayoutRoutes PayoutRoutes::WithdrawalRequestToSTCWallet(qint64 amount, const QString& phoneNumber)
{
    return PayoutRoutes(Case::WithdrawalRequestToSTCWallet,
        Parameters {
            { QStringLiteral("Amount"), amount }, { QStringLiteral("PhoneNumber"), phoneNumber } });
}

PayoutRoutes PayoutRoutes::VerifyPaymentPhoneNumber(const QString& vcode)
{
    return PayoutRoutes(
        Case::VerifyPaymentPhoneNumber, Parameters { { QStringLiteral("vcode"), vcode } });
}
