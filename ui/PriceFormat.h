#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The app's one price text: the amount floored to whole cents, two decimals, a space
// and the localized "SAR" ("19.99 SAR"). Flooring works in whole cents with a tolerance
// of a millionth of a cent, so amounts such as 19.99 or 8.2, which binary floating point
// holds a hair below their value, are not shown a cent low; 10.999 still gives 10.99 and
// -1.234 gives -1.24.
QString formatPrice(double amount);
// The localized "max_trip_offer_for_driver_%@" with formatPrice(amount) in its place.
QString maxTripOfferText(double amount);
// The whole cents formatPrice shows; nothing for an amount that is not a finite number
// within range.
std::optional<qint64> flooredCents(double amount);
