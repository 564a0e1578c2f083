#pragma once

#include "ui/TextAttributes.h"

#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <optional>

class QLabel;
class QLineEdit;

// Text helpers of fields and labels.
class TextExtensions {
public:
    // True when the field's text, trimmed of blanks and line breaks, is empty; false when
    // there is no field.
    static bool isBlank(const QLineEdit* field);
    // The text read as an HTML document in UTF-8; nothing when it does not read. Only the
    // document's own text and styling are kept: nothing is fetched and no script runs.
    static std::optional<QTextDocumentFragment> htmlAttributedString(const QString& html);
    // The full text as rich text with the attributes on the first occurrence of each piece
    // (a piece that does not occur is skipped).
    static QString highlightedHtml(
        const QString& fullText, const QStringList& pieces, const TextAttributes& attributes);
    // Builds the text here and sets it on the label on the main queue (any thread).
    static void highlight(QLabel* label, const QString& fullText, const QString& piece,
        const TextAttributes& attributes);
    static void setAttributedText(QLabel* label, const QString& fullText, const QStringList& pieces,
        const TextAttributes& attributes);
};
