#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>
#include <algorithm>

namespace {

constexpr int transactionsPerPage = 30;
constexpr int invalidCouponCode = 47;

// The demo coupons of the coupon check; the code is matched exactly as sent.
std::optional<QJsonObject> demoCoupon(const QString& code)
{
    if (code == u"TAVRO10") {
        return QJsonObject { { "Id", 1 }, { "Coupon", code }, { "IsPercentage", true },
            { "CouponValue", 10 }, { "Status", true }, { "ChargeType", 1 },
            { "ExpirationDate", "2027-12-31T23:59:59" } };
    }
    if (code == u"SAVE15") {
        return QJsonObject { { "Id", 2 }, { "Coupon", code }, { "IsPercentage", false },
            { "CouponValue", 15 }, { "Status", true }, { "ChargeType", 2 },
            { "ExpirationDate", "2027-12-31T23:59:59" } };
    }
    return std::nullopt; // "OLD5" has expired and answers like an unknown code
}

} // namespace

void addWalletRoutes(DevApi& api)
{
    DevState& state = api.devState();

    // Every wallet route reads the bearer's own ledger; no user id is taken from the request.
    api.add("GET", "GetAllTransactions", [&state](DevCall& call) {
        bool ok = false;
        const int page = call.query.queryItemValue("Page").toInt(&ok);
        if (!ok || page < 0)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        QList<QJsonObject> rows = state.ledger(*call.userId);
        std::reverse(rows.begin(), rows.end()); // newest first
        QJsonArray pageRows;
        for (qsizetype i = qsizetype(page) * transactionsPerPage;
             i < rows.size() && pageRows.size() < transactionsPerPage; ++i)
            pageRows.append(rows.at(i));
        return DevApi::model(QJsonObject {
            { "Transactions", pageRows },
            { "TotalAmount", state.balance(*call.userId) },
        });
    });

    api.add("GET", "CheckTavroCoupon", [](DevCall& call) {
        const QString code = call.query.queryItemValue("Coupon", QUrl::FullyDecoded);
        if (const std::optional<QJsonObject> coupon = demoCoupon(code))
            return DevApi::model(*coupon);
        return DevApi::error(400, invalidCouponCode, QStringLiteral("Invalid coupon"));
    });
}
