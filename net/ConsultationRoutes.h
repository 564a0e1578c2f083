/*
 * Offers one factory for each checkout step and one for account deletion, all ending in a private
 * constructor.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The payment gateway's checkout (start, status, cancel) and account deletion.
class ConsultationRoutes final : public RouteCase {
public:
    // The order is that of the row table, which the constructor indexes with these values.
    enum class Case { PayForTavro, CheckForPayementStatus, CancelPayementOperation, DeleteAccount };

    static ConsultationRoutes PayForTavro(double amount, qint64 paymentTypeId);
    static ConsultationRoutes CheckForPayementStatus(
        const QString& checkoutId, qint64 paymentTypeId);
    static ConsultationRoutes CancelPayementOperation(const QString& checkoutId);
    static ConsultationRoutes DeleteAccount();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    ConsultationRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
