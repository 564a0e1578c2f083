#include "app/core/PricingPlanModel.h"

#include "net/JsonReader.h"

std::optional<PricingPlanModel> PricingPlanModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    PricingPlanModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.pricingPlan = r.integer64(QStringLiteral("PricingPlan"));
    out.carCategoryId = r.integer64(QStringLiteral("CarCategoryId"));
    out.kMPrice = r.number(QStringLiteral("KMPrice"));
    out.minimumPay = r.number(QStringLiteral("MinimumPay"));
    out.percentage = r.number(QStringLiteral("Percentage"));
    out.vATPercentage = r.number(QStringLiteral("VATPercentage"));
    out.transportAuthorityFee = r.number(QStringLiteral("TransportAuthorityFee"));
    out.cancelationCost = r.number(QStringLiteral("CancelationCost"));
    out.note = r.string(QStringLiteral("Note"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PricingPlanModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("PricingPlan"), pricingPlan);
    w.put(QStringLiteral("CarCategoryId"), carCategoryId);
    w.put(QStringLiteral("KMPrice"), kMPrice);
    w.put(QStringLiteral("MinimumPay"), minimumPay);
    w.put(QStringLiteral("Percentage"), percentage);
    w.put(QStringLiteral("VATPercentage"), vATPercentage);
    w.put(QStringLiteral("TransportAuthorityFee"), transportAuthorityFee);
    w.put(QStringLiteral("CancelationCost"), cancelationCost);
    w.put(QStringLiteral("Note"), note);
    return w.result();
}
