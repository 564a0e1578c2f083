/*
 * Converts a bank between JSON and the struct; both directions must use the same three keys.
 */
#include "wallet/core/BankModel.h"

#include "net/JsonReader.h"

std::optional<BankModel> BankModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    BankModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.nameEN = r.string(QStringLiteral("Name"));
    // Asked once after all the reads, so a failed read rejects the whole bank.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject BankModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("Name"), nameEN);
    return w.result();
}
