/*
 * Reads and writes a pricing plan as JSON and gives it value equality with a matching hash, so
 * plans can serve as keys in hashed containers. Equality and hash cover the same ten fields and
 * both pass the note through canonical(). A new field belongs in all four methods; one that is
 * hashed but not compared would let equal plans have different hashes.
 */
#include "app/core/PricingPlanModel.h"

#include "net/JsonReader.h"

std::optional<PricingPlanModel> PricingPlanModel::fromJson(const JsonNode& value)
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

namespace {
// Composes the text, so an "é" stored as one character and one stored as "e" plus a combining
// accent become the same string.
QString canonical(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

template <typename T> void mix(size_t& seed, const std::optional<T>& value)
{
    // The presence mark goes in first, so an absent value and a present 0 feed different input to
    // the hash.
    seed = qHashMulti(seed, value.has_value());
    if (value)
        seed = qHashMulti(seed, *value);
}
} // namespace

bool PricingPlanModel::operator==(const PricingPlanModel& other) const
{
    // Presence is compared before the texts, so neither note is dereferenced while empty, and an
    // absent note differs from an empty one.
    const bool sameNote = note.has_value() == other.note.has_value()
        && (!note || canonical(*note) == canonical(*other.note));
    return id == other.id && kMPrice == other.kMPrice && minimumPay == other.minimumPay
        && percentage == other.percentage && vATPercentage == other.vATPercentage
        && pricingPlan == other.pricingPlan && carCategoryId == other.carCategoryId
        && transportAuthorityFee == other.transportAuthorityFee && sameNote
        && cancelationCost == other.cancelationCost;
}

size_t PricingPlanModel::hash() const
{
    size_t seed = 0;
    mix(seed, id);
    mix(seed, kMPrice);
    mix(seed, minimumPay);
    mix(seed, percentage);
    mix(seed, vATPercentage);
    mix(seed, pricingPlan);
    mix(seed, carCategoryId);
    mix(seed, transportAuthorityFee);
    // Hashing the raw note would break the agreement with operator==, which treats differently
    // composed notes as equal.
    mix(seed, note ? std::optional<QString>(canonical(*note)) : std::nullopt);
    mix(seed, cancelationCost);
    return seed;
}
