#pragma once

#include <QString>

class QFontMetrics;

// Texts drawn with their direction isolated: a name, caption or message from outside
// takes its direction from its own first strong letter and cannot reorder what is drawn
// beside it, and an override or embedding inside it ends where it ends. Only the drawing
// is isolated: what is stored, sent, typed, copied or named for a screen reader stays as
// it came.
class BidiText {
public:
    static constexpr char16_t firstStrongIsolate = 0x2068;
    static constexpr char16_t popDirectionalIsolate = 0x2069;

    // The text between a first strong isolate and its pop; an empty text stays empty.
    static QString isolated(const QString& text);
    // A sentence with its %1 filled by a text from outside, that text isolated; the
    // sentence's own words keep the direction they give the line.
    static QString arg(const QString& sentence, const QString& outside);
    // Whether the text holds an embedding, override or isolate of its own.
    static bool hasFormatting(const QString& text);
    // The text as one line of at most width pixels, ended with "…" when cut; the part
    // kept is isolated when it holds formatting of its own, so that the "…" stays at its
    // end.
    static QString elidedIsolated(const QFontMetrics& metrics, const QString& text, int width);
};
