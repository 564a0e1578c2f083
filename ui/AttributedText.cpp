/*
 * Finds the highlight once and stores it as a start and a length, which the HTML is later cut by.
 */
#include "ui/AttributedText.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"

AttributedText AttributedText::highlighted(
    const QString& text, const QString& highlight, qreal size)
{
    AttributedText out;
    out.text = text;
    // An empty highlight would match at index 0, so it counts as not found.
    const qsizetype at = highlight.isEmpty() ? -1 : text.indexOf(highlight);
    if (at < 0)
        return out;
    out.highlightStart = at;
    out.highlightLength = highlight.size();
    out.highlightColor = AppColors::main();
    out.highlightFont = AppFont::font(AppFont::Weight::bold, size);
    return out;
}

QString AttributedText::toHtml() const
{
    if (!hasHighlight())
        return text.toHtmlEscaped();
    // Cut first, then escape: escaping lengthens the text and would shift the offsets. "Pay 20 SAR
    // now" with start 4 and length 6 gives "Pay ", "20 SAR" and " now".
    const QString before = text.left(highlightStart).toHtmlEscaped();
    // The highlighted run (an amount with its currency, a unit) never breaks across lines.
    const QString part = text.mid(highlightStart, highlightLength)
                             .toHtmlEscaped()
                             .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    const QString after = text.mid(highlightStart + highlightLength).toHtmlEscaped();
    return before
        + QStringLiteral("<span style=\"color:%1; font-weight:bold; font-size:%2px;\">%3</span>")
              .arg(highlightColor.name(), QString::number(highlightFont.pixelSize()), part)
        + after;
}
