/*
 * Checks fields for blank text, parses HTML, and highlights pieces of a label's text. Highlighting
 * has two stages: highlightedHtml builds the complete rich text from its arguments without
 * touching a widget, and setAttributedText then hands the result to the label on the main queue.
 * highlight is the same path for a single piece.
 */
#include "ui/TextExtensions.h"

#include "platform/Dispatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringDecoder>
#include <QTextDocument>
#include <algorithm>

bool TextExtensions::isBlank(const QLineEdit* field)
{
    if (!field)
        return false;
    return field->text().trimmed().isEmpty();
}

std::optional<QTextDocumentFragment> TextExtensions::htmlAttributedString(const QString& html)
{
    const QByteArray bytes = html.toUtf8();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return QTextDocumentFragment::fromHtml(text);
}

QString TextExtensions::highlightedHtml(
    const QString& fullText, const QStringList& pieces, const TextAttributes& attributes)
{
    struct Range {
        qsizetype start, length;
    };
    QList<Range> ranges;
    for (const QString& piece : pieces) {
        if (piece.isEmpty())
            continue;
        const qsizetype at = fullText.indexOf(piece);
        if (at < 0)
            continue;
        ranges.append({ at, piece.size() });
    }
    // The pieces may come in any order, but the output is written from left to right, so the
    // ranges are sorted by position.
    std::sort(ranges.begin(), ranges.end(),
        [](const Range& a, const Range& b) { return a.start < b.start; });

    QString html;
    // The cursor marks how much of the full text has been written. In "abcdef" with the pieces
    // "abcd" and "cdef", the first range covers 0 to 4; the second starts at 2, is cut to 4 to 6,
    // and only "ef" gets the second span.
    qsizetype cursor = 0;
    for (const Range& range : ranges) {
        // Overlapping pieces: the part already highlighted stays as it is.
        const qsizetype start = std::max(range.start, cursor);
        const qsizetype end = range.start + range.length;
        // A piece lying wholly inside text already written adds nothing. Without this check the
        // cursor could move back and text would appear twice.
        if (end <= start)
            continue;
        html += fullText.mid(cursor, start - cursor).toHtmlEscaped();
        html += attributes.span(fullText.mid(start, end - start));
        cursor = end;
    }
    html += fullText.mid(cursor).toHtmlEscaped();
    // Done after the escaping, which would turn the break tag into visible text. Line breaks
    // inside highlighted pieces are covered too.
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

void TextExtensions::highlight(
    QLabel* label, const QString& fullText, const QString& piece, const TextAttributes& attributes)
{
    setAttributedText(label, fullText, { piece }, attributes);
}

void TextExtensions::setAttributedText(QLabel* label, const QString& fullText,
    const QStringList& pieces, const TextAttributes& attributes)
{
    if (!label)
        return;
    const QString html = highlightedHtml(fullText, pieces, attributes);
    // The label may be destroyed before the main queue reaches the block, so the block holds a
    // guarded pointer and checks it.
    QPointer<QLabel> target(label);
    Dispatch::main([target, html] {
        if (!target)
            return;
        target->setTextFormat(Qt::RichText);
        target->setText(html);
    });
}
