/*
 * Builds the checkout and account deletion requests. The checkout factories put their arguments
 * under the keys Amount, PaymentWayId and CheckoutID, and the constructor joins them with the
 * table row of the case. All four cases share one set of headers, authorization included.
 */
#include "net/ConsultationRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "PayForTavro", nullptr, GET },
    { "CheckForPayementStatus", nullptr, GET },
    { "CancelPayementOperation", nullptr, POST },
    { "DeleteAccount", nullptr, GET },
};
} // namespace

// The base takes its row by the parameter, not the member; CancelPayementOperation is 2, the
// single POST row.
ConsultationRoutes::ConsultationRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList ConsultationRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, requestKey, authorization });
}

ConsultationRoutes ConsultationRoutes::PayForTavro(double amount, qint64 paymentTypeId)
{
    return ConsultationRoutes(Case::PayForTavro,
        Parameters { { QStringLiteral("Amount"), amount },
            { QStringLiteral("PaymentWayId"), paymentTypeId } });
}

ConsultationRoutes ConsultationRoutes::CheckForPayementStatus(
    const QString& checkoutId, qint64 paymentTypeId)
{
    // The payment type goes under PaymentWayId, as in PayForTavro, so both calls name it the same
    // way.
    return ConsultationRoutes(Case::CheckForPayementStatus,
        Parameters { { QStringLiteral("CheckoutID"), checkoutId },
            { QStringLiteral("PaymentWayId"), paymentTypeId } });
}

ConsultationRoutes ConsultationRoutes::CancelPayementOperation(const QString& checkoutId)
{
    return ConsultationRoutes(
        Case::CancelPayementOperation, Parameters { { QStringLiteral("CheckoutID"), checkoutId } });
}

ConsultationRoutes ConsultationRoutes::DeleteAccount()
{
    // Neither parameters nor an account id are passed.
    return ConsultationRoutes(Case::DeleteAccount);
}
