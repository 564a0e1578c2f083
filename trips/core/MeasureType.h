#pragma once

// The unit shown beside the value of a bill row.
enum class MeasureType { price, seats, distance, passengers, noMeasure };
