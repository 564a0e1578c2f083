#pragma once

#include <QString>

// A plate as the car carries it, for showing inside other text: its digits and letters
// stay in their stored order, read left to right, in either language. Without this the
// text direction turns the run of Arabic letters around and moves the digits.
class PlateText {
public:
    static QString leftToRight(const QString& plate);
};
