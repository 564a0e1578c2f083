#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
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

// The first referral rules of the sample metadata.
QJsonObject referralSettings(const DevApi& api)
{
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    if (!meta)
        return {};
    return QJsonDocument::fromJson(*meta)
        .object()
        .value("model")
        .toObject()
        .value("ReferralSettings")
        .toArray()
        .at(0)
        .toObject();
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

    // Whole exchange units of the bearer's points become wallet money at the metadata's rate.
    api.add("GET", "WithdrawReferralPoints", [&state, &api](DevCall& call) {
        const std::optional<DevUser> user = state.user(*call.userId);
        const QJsonObject settings = referralSettings(api);
        const qint64 unit = settings.value("ExchangePoint").toInteger();
        const double rate = settings.value("ExchangeRate").toDouble();
        const qint64 points = user ? user->profile.value("ReferralPoints").toInteger() : 0;
        if (!user || unit <= 0 || points < unit)
            return DevApi::error(400, 103, QStringLiteral("Invalid_Withdraw_Referral_Points"));
        const qint64 units = points / unit;
        DevUser updated = *user;
        updated.profile.insert("ReferralPoints", points - units * unit);
        state.addUser(updated);
        return DevApi::model(state.appendTransaction(
            *call.userId, double(units) * rate, QStringLiteral("Referral points"), 7));
    });

    api.add("GET", "CheckTavroCoupon", [](DevCall& call) {
        const QString code = call.query.queryItemValue("Coupon", QUrl::FullyDecoded);
        if (const std::optional<QJsonObject> coupon = demoCoupon(code))
            return DevApi::model(*coupon);
        return DevApi::error(400, invalidCouponCode, QStringLiteral("Invalid coupon"));
    });
}
