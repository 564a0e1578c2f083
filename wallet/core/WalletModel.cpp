/*
 * Converts a page of wallet movements and its balance to and from JSON, leaving the writing of
 * each row to Transaction::toJson.
 */
#include "wallet/core/WalletModel.h"

#include "net/JsonReader.h"

#include <QJsonArray>

std::optional<WalletModel> WalletModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    WalletModel out;
    out.transactions = r.list<Transaction>(QStringLiteral("Transactions"));
    out.totalAmount = r.number(QStringLiteral("TotalAmount"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject WalletModel::toJson() const
{
    JsonWriter w;
    // An absent list puts no array at all, while an empty one puts an empty array.
    if (transactions) {
        QJsonArray rows;
        for (const Transaction& row : *transactions)
            rows.append(row.toJson());
        w.put(QStringLiteral("Transactions"), rows);
    }
    w.put(QStringLiteral("TotalAmount"), totalAmount);
    return w.result();
}
