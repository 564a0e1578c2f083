/*
 * Converts measures to their raw texts and back, with the reverse lookup going through rawValue()
 * so that the texts are written once.
 */
#include "platform/MeasureType.h"

QString rawValue(MeasureType measure)
{
    switch (measure) {
    case MeasureType::price:
        return QStringLiteral("SAR");
    case MeasureType::seats:
        return QStringLiteral("Seats");
    case MeasureType::distance:
        return QStringLiteral("KM");
    case MeasureType::passengers:
        return QStringLiteral("passengers");
    case MeasureType::noMeasure:
        return QString();
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

std::optional<MeasureType> measureTypeFromRaw(const QString& raw)
{
    // A new case must be added here too. Matching is case-sensitive: "KM" gives distance, "km"
    // gives nothing.
    for (MeasureType m : { MeasureType::price, MeasureType::seats, MeasureType::distance,
             MeasureType::passengers, MeasureType::noMeasure }) {
        if (rawValue(m) == raw)
            return m;
    }
    return std::nullopt;
}
