/*
 * Carries a rating summary's total and its rows between JSON, a dictionary and an archive. Reading
 * drops unusable rows one by one and keeps the rest, and writing leaves out the key of an absent
 * part. Both outgoing forms share one row loop and differ only in the method it calls on each row.
 */
#include "trips/core/UserRateSummaryModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>

namespace {
// form is a pointer to a member function, either RateSummary::toDictionary or
// RateSummary::archive, called on each row in list order. An empty list gives an empty result.
QVariantList rows(const QList<RateSummary>& list, QVariantMap (RateSummary::*form)() const)
{
    QVariantList out;
    for (const RateSummary& row : list)
        out.append((row.*form)());
    return out;
}
} // namespace

UserRateSummaryModel UserRateSummaryModel::map(const QJsonValue& json)
{
    const QJsonObject o = json.toObject();
    UserRateSummaryModel m;
    const QJsonValue total = o.value(QStringLiteral("TotalRate"));
    if (total.isObject())
        m.totalRate = TotalRate::map(total);
    const QJsonValue summary = o.value(QStringLiteral("RateSummary"));
    if (summary.isArray()) {
        QList<RateSummary> list;
        for (const QJsonValue& row : summary.toArray()) {
            // A row that is no object is skipped without failing the list: [{}, 5, {}] gives two
            // rows.
            if (row.isObject())
                list.append(RateSummary::map(row));
        }
        // Set even when no row was kept, so [] or [5] gives a present, empty list, while a missing
        // key or null leaves it absent.
        m.rateSummary = list;
    }
    return m;
}

QVariantMap UserRateSummaryModel::toDictionary() const
{
    QVariantMap d;
    if (totalRate)
        d.insert(QStringLiteral("TotalRate"), totalRate->toDictionary());
    // Tests presence, not size, so an empty list still writes its key.
    if (rateSummary)
        d.insert(QStringLiteral("RateSummary"), rows(*rateSummary, &RateSummary::toDictionary));
    return d;
}

QVariantMap UserRateSummaryModel::archive() const
{
    QVariantMap a;
    if (totalRate)
        a.insert(QStringLiteral("TotalRate"), totalRate->archive());
    if (rateSummary)
        a.insert(QStringLiteral("RateSummary"), rows(*rateSummary, &RateSummary::archive));
    return a;
}

UserRateSummaryModel UserRateSummaryModel::fromArchive(const QVariantMap& archive)
{
    UserRateSummaryModel m;
    const QVariant total = archive.value(QStringLiteral("TotalRate"));
    if (total.typeId() == QMetaType::QVariantMap)
        m.totalRate = TotalRate::fromArchive(total.toMap());
    const QVariant summary = archive.value(QStringLiteral("RateSummary"));
    // The match is exact: a QStringList, for one, is not taken as a list of rows.
    if (summary.typeId() == QMetaType::QVariantList) {
        QList<RateSummary> list;
        for (const QVariant& row : summary.toList()) {
            if (row.typeId() == QMetaType::QVariantMap)
                list.append(RateSummary::fromArchive(row.toMap()));
        }
        m.rateSummary = list;
    }
    return m;
}
