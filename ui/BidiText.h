#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;
class QLabel;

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

    // A plate or code: isolated, and read left to right in its stored order in either
    // language.
    static QString leftToRight(const QString& text);
    // A line of the interface's own (spaces, dashes, bars) with texts from outside in its
    // %1, %2, ... (at most nine): each of them isolated, the one at leftToRightAt (if any)
    // read left to right, and the line led by a mark of the interface's direction, since
    // its own characters may give it none. Without texts, or when the line would read
    // empty, it is empty.
    static QString line(
        const QString& pattern, const QStringList& outside, qsizetype leftToRightAt = -1);
    // The same line as it reads, with nothing added.
    static QString plainLine(const QString& pattern, const QStringList& outside);
    // Draws the line in the label (nothing without texts); a screen reader reads the plain
    // line.
    static void setLine(QLabel* label, const QString& pattern, const QStringList& outside,
        qsizetype leftToRightAt = -1);
};
