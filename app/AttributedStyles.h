#pragma once

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <optional>

// A set of text attributes; absent colours leave the text's own colours in place.
struct TextAttributes {
    QFont font;
    std::optional<QColor> foregroundColor;
    bool underline = false;
    bool strikethrough = false;
    std::optional<QColor> underlineColor;

    // The same attributes for rich text (QTextCursor, QTextDocument).
    QTextCharFormat charFormat() const;
};

// The app's shared text styles.
class AttributedStyles {
public:
    static TextAttributes titleFontAttributes();
    static TextAttributes subtitleFontAttributes();
    static TextAttributes underlined(const QColor& colour, const QFont& font);
    static TextAttributes strikethrough(const QColor& colour, const QFont& font);
};
