#pragma once

#include <QPixmap>
#include <QString>
#include <optional>

// The corner ribbon of a trip's status: "status_ar" or "status_en" by layout
// direction, tinted with the status colour, the text drawn on it in white, turned
// along the ribbon. Trip details and the trip list rows share it.
class TripStatusBadge {
public:
    // None for a text that is blank once trimmed, or when the image is missing.
    static std::optional<QPixmap> render(const QString& text, const QString& hexColour);

    struct Placement {
        double x;
        double y;
        double degrees;
    };
    // Where the text's centre goes on an image of that size, and its rotation.
    static Placement placement(const QSizeF& size, Qt::LayoutDirection direction);
    static QString imageName(Qt::LayoutDirection direction);
};
