/*
 * Converts a set of terms to and from JSON and picks the text to show by the layout direction.
 * Reading and writing use the same keys, so a key changed in one must change in the other. The
 * three display methods share one chooser and differ only in the pair of fields they give it.
 */
#include "app/core/TermAndConditions.h"

#include "net/JsonReader.h"

#include <QGuiApplication>

namespace {
// Returns a reference to one of its arguments, so both must outlive its use; the callers pass
// members and copy the result into their own return value.
const std::optional<QString>& byDirection(
    const std::optional<QString>& rightToLeft, const std::optional<QString>& leftToRight)
{
    // Only an exact RightToLeft takes the first text; every other direction takes the second.
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? rightToLeft : leftToRight;
}
} // namespace

std::optional<QString> TermAndConditions::displayDescription() const
{
    return byDirection(discriptionLT, discriptionEN);
}

std::optional<QString> TermAndConditions::displayTransportAuthorityTerms() const
{
    return byDirection(transportAuthorityTermsLT, transportAuthorityTerms);
}

std::optional<QString> TermAndConditions::displayTourismTerms() const
{
    return byDirection(toursimTermsLT, toursimTerms);
}

std::optional<TermAndConditions> TermAndConditions::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TermAndConditions out;
    out.title = r.string(QStringLiteral("Title"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.titleLT = r.string(QStringLiteral("TitleLT"));
    out.discriptionEN = r.string(QStringLiteral("Discription"));
    out.discriptionLT = r.string(QStringLiteral("DiscriptionLT"));
    out.transportAuthorityTerms = r.string(QStringLiteral("TransportAuthorityTerms"));
    out.transportAuthorityTermsLT = r.string(QStringLiteral("TransportAuthorityTermsLT"));
    out.toursimTerms = r.string(QStringLiteral("ToursimTerms"));
    out.toursimTermsLT = r.string(QStringLiteral("ToursimTermsLT"));
    // One check after the last read covers the whole record, so a field added later must be read
    // above it.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TermAndConditions::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Title"), title);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("TitleLT"), titleLT);
    w.put(QStringLiteral("Discription"), discriptionEN);
    w.put(QStringLiteral("DiscriptionLT"), discriptionLT);
    w.put(QStringLiteral("TransportAuthorityTerms"), transportAuthorityTerms);
    w.put(QStringLiteral("TransportAuthorityTermsLT"), transportAuthorityTermsLT);
    w.put(QStringLiteral("ToursimTerms"), toursimTerms);
    w.put(QStringLiteral("ToursimTermsLT"), toursimTermsLT);
    return w.result();
}
