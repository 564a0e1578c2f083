#pragma once

#include <QPixmap>
#include <QString>

// One region that phone numbers can belong to.
struct Country {
    QString name; // in the app's language
    QString code; // two-letter region code, "SA"
    QString phoneCode; // country calling code with its plus, "+966"

    // The regional-indicator pair of the region code (a flag where the font has one).
    QString flag() const;
    // The flag drawn with the colour emoji font, size x size.
    QPixmap flagImage(int size = 24) const;

    bool operator==(const Country& other) const { return code == other.code; }
};
