/*
 * Checks the form field by field and stops at the first failure, so the user sees one error at a
 * time. The order is experience, hourly cost, bio, programme, areas, languages. When the checks
 * pass, the lists are flattened to id strings and handed over with the texts as one parameter map.
 */
#include "auth/TourGuideValidationModel.h"

#include "auth/core/FieldValidation.h"
#include "ui/Localization.h"

#include <QStringList>

namespace {

// "3,12,7": the ids in list order, an item without one as 0.
QString joinedIds(const QList<AnyPickerItem>& items)
{
    QStringList ids;
    // An item without an id still takes its place: ids 3, none, 7 give "3,0,7". An empty list
    // would give an empty string.
    for (const AnyPickerItem& item : items)
        ids.append(QString::number(item.id().value_or(0)));
    return ids.join(QLatin1Char(','));
}

} // namespace

void TourGuideValidationModel::validate(const std::function<void(const Parameters&)>& onSuccess,
    const std::function<void(const MyValidationError&)>& onFailure) const
{
    if (const auto e
        = validateIntegerField(expericenceInString, QStringLiteral("guide_expericence")))
        return onFailure(*e);
    if (const auto e = validateIntegerField(hourCostInString, QStringLiteral("guide_hour_cost")))
        return onFailure(*e);
    if (const auto e = validateRequiredField(bio, QStringLiteral("guide_bio_hint")))
        return onFailure(*e);
    if (const auto e = validateRequiredField(tripProgram, QStringLiteral("guide_program_hint")))
        return onFailure(*e);
    // A list that was never set and one that is empty count as the same error. The null test has
    // to come first, since isEmpty is called through the optional.
    if (!areas || areas->isEmpty())
        return onFailure(MyValidationError::customError(L(QStringLiteral("guide_cities_hint"))));
    if (!languages || languages->isEmpty())
        return onFailure(MyValidationError::customError(L(QStringLiteral("guide_languages_hint"))));
    // areas and languages can be dereferenced here because the two checks above have already
    // returned for missing lists.
    onSuccess({
        { QStringLiteral("TourismExpertAreas"), joinedIds(*areas) },
        { QStringLiteral("TourismExpertLanguages"), joinedIds(*languages) },
        { QStringLiteral("Bio"), *bio },
        { QStringLiteral("YearsOfExperienceCount"), *expericenceInString },
        { QStringLiteral("HourCost"), *hourCostInString },
        { QStringLiteral("TourismProgram"), *tripProgram },
    });
}
