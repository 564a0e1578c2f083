/*
 * Builds the display text of a measured value: whole counts of seats or passengers go through a
 * plural lookup, while the rest become a localized number, a space and the unit.
 */
#include "ui/MeasureType.h"

#include "app/core/NumberText.h"
#include "ui/Localization.h"

QString format(MeasureType measure, const QString& value)
{
    // A count of seats or passengers takes the words its count needs.
    if (measure == MeasureType::seats || measure == MeasureType::passengers) {
        bool whole = false;
        // " 4 " counts as whole, but "4.5" or an empty text fails and takes the general form
        // below.
        const qint64 count = value.trimmed().toLongLong(&whole);
        if (whole) {
            return Lplural(measure == MeasureType::seats ? QStringLiteral("%d_seats")
                                                         : QStringLiteral("%d_passengers"),
                count);
        }
    }
    const QString unit = rawValue(measure);
    return NumberText::localized(value) + u' ' + (unit.isEmpty() ? QString() : L(unit));
}
