#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// The attributes a highlighted piece of a label's text gets.
struct TextAttributes {
    std::optional<QColor> foregroundColor;
    std::optional<QFont> font;
    bool underline = false;

    // The piece as rich text: escaped, inside a span carrying the attributes.
    QString span(const QString& piece) const;
};
