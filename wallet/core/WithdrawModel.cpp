/*
 * Converts a withdrawal record between JSON and the struct, with the same six keys each way.
 * WithdrawMoneyPresenter asks for this type as the reply to its withdrawal request.
 */
#include "wallet/core/WithdrawModel.h"

#include "net/JsonReader.h"

std::optional<WithdrawModel> WithdrawModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    WithdrawModel out;
    out.accountNumber = r.string(QStringLiteral("AccountNumber"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    out.amount = r.integer64(QStringLiteral("Amount"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.bankId = r.integer64(QStringLiteral("BankId"));
    out.id = r.integer64(QStringLiteral("Id"));
    // Checked after the last read, so one failed read rejects the whole record.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject WithdrawModel::toJson() const
{
    // A key renamed here must be renamed in fromJson too, or the value is lost on the way back.
    JsonWriter w;
    w.put(QStringLiteral("AccountNumber"), accountNumber);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("Amount"), amount);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("BankId"), bankId);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}
