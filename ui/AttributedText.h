#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// A text with one highlighted range (brand colour, bold); no range when the
// highlight does not occur.
struct AttributedText {
    QString text;
    qsizetype highlightStart = -1;
    qsizetype highlightLength = 0;
    QColor highlightColor;
    QFont highlightFont;

    // The text with the first occurrence of highlight in the main colour and the bold
    // font at size; no attributes at all when highlight does not occur.
    static AttributedText highlighted(const QString& text, const QString& highlight, qreal size);

    bool hasHighlight() const { return highlightStart >= 0; }
    // Rich text for a QLabel: the highlight in a styled span that does not wrap, the rest
    // escaped.
    QString toHtml() const;
};
