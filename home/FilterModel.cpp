/*
 * Supplies a default filter and turns a filter into the parameter map of a list request.
 */
#include "home/FilterModel.h"

#include <QVariantList>

namespace {
// Keeps one entry per item: a null item, or one without a name, still takes its place in the list
// as a null QVariant.
QVariantList names(const NameModels& items)
{
    QVariantList out;
    for (const std::shared_ptr<NameModel>& item : items)
        out.append(item && item->name ? QVariant(*item->name) : QVariant());
    return out;
}
} // namespace

FilterModel FilterModel::defaultFilter(TripFilterType type)
{
    FilterModel filter;
    filter.tripType = type;
    return filter;
}

QVariantMap FilterModel::requestParameters() const
{
    if (tripType == TripFilterType::tourism)
        return {};
    QVariantMap parameters {
        { QStringLiteral("FromNewestDate"), isNewestDate },
        { QStringLiteral("Page"), 0 },
    };
    // A list that is present but empty still adds its key, with an empty list as the value.
    if (source)
        parameters.insert(QStringLiteral("SourceCity"), names(*source));
    if (destination)
        parameters.insert(QStringLiteral("DistinationCity"), names(*destination));
    return parameters;
}
