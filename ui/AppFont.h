#pragma once

#include <QFont>
#include <QString>
#include <optional>

// The app's type families, requested by name as "<Family>-<weight>" (for example
// "Somar-semiBold" or "Cairo-Regular"). The original families are not available
// here: each maps onto a Noto family that covers Arabic and Latin at the requested
// weight and size (see AppFont.cpp).
class AppFont {
public:
    enum class Weight { bold, black, semiBold, medium, regular, light };
    enum class Family { somar, alexandria, cairo };

    // The case name written by interpolation ("semiBold") and the text value ("SemiBold").
    static QString caseName(Weight weight);
    static QString textValue(Weight weight);

    // A font of the family at the weight; size in points of the phone screen (pixels here).
    static QFont font(Weight weight, qreal size, Family family = Family::somar);
    // "Somar-bold", "Alexandria-medium", "Cairo-Regular"...: the weight may be given by its
    // case name or its text value. Nothing for an unknown family or weight, or when no
    // font of the mapped family is installed.
    static std::optional<QFont> named(const QString& name, qreal size);

    // The Noto families the given family maps onto, Latin first.
    static QStringList families(Family family);

    // The height of one line of text in the font, whichever of its families draws it: an
    // Arabic line stands taller than a Latin one, so a label kept to a number of lines is
    // sized with this, not with the first family's metrics.
    static int lineSpacing(const QFont& font);
};
