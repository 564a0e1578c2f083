#pragma once

#include <QString>
#include <optional>

// The unit of a value in a bill row; each raw text is also the localization key of
// the unit.
enum class MeasureType { price, seats, distance, passengers, noMeasure };

QString rawValue(MeasureType measure);
// The case whose raw text equals the text exactly.
std::optional<MeasureType> measureTypeFromRaw(const QString& raw);
