/*
 * Shows free text either whole or cut, with a tail for switching between the two. updateText
 * chooses the form: it compares the wrapped line count with the limit, sets the number of lines,
 * then hands body and tail to display, which builds the rich text and trims it to keep the tail in
 * sight. fitHeight then sets the height cap to match. updateText does nothing until originalText
 * is set, so the tail setters, which call it, may be used before that.
 */
#include "ui/ReadMoreLabel.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

// The tail texts are localized once, here; a later change of language reaches them only through
// the setters.
ReadMoreLabel::ReadMoreLabel(QWidget* parent)
    : QLabel(parent)
    , moreText(L(QStringLiteral("Read_More")))
    , lessText(L(QStringLiteral("Read_Less")))
    , moreColour(AppColors::main())
    , lessColour(AppColors::main())
    , moreFont(AppFont::font(AppFont::Weight::medium, 20))
    , lessFont(AppFont::font(AppFont::Weight::medium, 20))
{
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignTop | Qt::AlignLeading);
    setNumberOfLines(collapsedLines);
}

void ReadMoreLabel::setCollapsedNumberOfLines(int count)
{
    collapsedLines = count;
    // Only the height cap changes at once; whether the text fits and where it is cut is decided at
    // the next updateText.
    setNumberOfLines(count);
}

void ReadMoreLabel::setReadMoreText(const QString& text)
{
    moreText = text;
    updateText();
}

void ReadMoreLabel::setReadLessText(const QString& text)
{
    lessText = text;
    updateText();
}

void ReadMoreLabel::setReadMoreTextColor(const QColor& colour)
{
    moreColour = colour;
    updateText();
}

void ReadMoreLabel::setReadLessTextColor(const QColor& colour)
{
    lessColour = colour;
    updateText();
}

void ReadMoreLabel::setReadMoreFont(const QFont& font)
{
    moreFont = font;
    updateText();
}

void ReadMoreLabel::setReadLessFont(const QFont& font)
{
    lessFont = font;
    updateText();
}

QString ReadMoreLabel::firstGraphemes(const QString& text, int count, bool* cut)
{
    // Counts characters as a reader sees them, so a letter followed by a combining accent is one
    // and is not split.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    qsizetype position = 0;
    while (taken < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        position = next;
        ++taken;
    }
    // Text of exactly count graphemes reports no cut, since position has then reached its end.
    if (cut)
        *cut = position < text.size();
    return text.left(position);
}

int ReadMoreLabel::linesNeeded(const QString& text, const QFont& font, int width)
{
    // Laid out as the label would wrap it, paragraph by paragraph.
    int count = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text this line takes, so it must be set before the next
            // line is created.
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
        // A blank paragraph still takes a line: "a", a blank line and "b" make 3.
        count += qMax(1, lines);
    }
    // Splitting empty text yields one empty paragraph, which would otherwise count as 1.
    return text.isEmpty() ? 0 : count;
}

void ReadMoreLabel::updateText()
{
    if (!originalText)
        return;
    const QString& text = *originalText;
    // Measures the body alone, without a tail, in the label's own font.
    const int neededLines = linesNeeded(text, font(), qMax(1, contentsRect().width()));
    if (collapsedLines >= neededLines) {
        interactive = false;
        setNumberOfLines(0);
        display(text, QString(), font(), QColor());
        return;
    }
    interactive = true;
    if (expanded) {
        // Set before display, which reads the limit: with 0 it does not trim the whole text.
        setNumberOfLines(0);
        display(text, lessText, lessFont, lessColour);
        return;
    }
    bool cut = false;
    // Text can exceed the line limit with fewer than 150 graphemes, for instance through many line
    // breaks. It then gets no dots here, but display may still trim it.
    QString shortened = firstGraphemes(text, collapsedCharacters, &cut);
    if (cut)
        shortened += QStringLiteral("...");
    setNumberOfLines(collapsedLines);
    display(shortened, moreText, moreFont, moreColour);
}

void ReadMoreLabel::display(const QString& bodyText, const QString& tailText, const QFont& tailFont,
    const QColor& tailColour)
{
    // Keeps the body as passed in; words trimmed below to make room for the tail do not change
    // shownBody.
    body = bodyText;
    tail = tailText;
    QString tailHtml;
    if (!tailText.isEmpty()) {
        // The tail's words are filled in last, so a "%1" inside them is not taken for a place
        // marker. A font sized in points has a pixelSize of -1, and its rounded point number is
        // used instead.
        tailHtml = QStringLiteral("<span style=\"color:%1; font-family:'%2'; font-size:%3px; "
                                  "font-weight:%4;\">%5</span>")
                       .arg(tailColour.name(), tailFont.family())
                       .arg(tailFont.pixelSize() > 0 ? tailFont.pixelSize()
                                                     : qRound(tailFont.pointSizeF()))
                       .arg(tailFont.weight())
                       .arg(tailText.toHtmlEscaped());
    }
    const auto html = [&tailHtml](const QString& shown) -> QString {
        QString escaped = shown.toHtmlEscaped();
        // Done after the escaping, which would otherwise turn the line-break tags into visible
        // text.
        escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        return escaped + tailHtml;
    };
    // Within a line limit the tail must stay in sight: the drawn body loses whole words
    // from its end, marked "...", until body and tail fit.
    QString drawn = bodyText;
    const int width = contentsRect().width();
    if (lines > 0 && !wholeCollapsedText && !tailHtml.isEmpty() && width > 1) {
        // Each round drops the dots and then the last word: "one two three..." becomes "one
        // two...". The body gets shorter every time, so the loop ends.
        while (drawnLines(html(drawn), width) > lines) {
            QString shorter
                = (drawn.endsWith(QStringLiteral("...")) ? drawn.chopped(3) : drawn).trimmed();
            qsizetype end = shorter.size();
            while (end > 0 && !shorter.at(end - 1).isSpace())
                --end;
            if (end == 0) { // one long word: give up its last letter
                QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shorter);
                finder.toEnd();
                end = qMax<qsizetype>(0, finder.toPreviousBoundary());
            }
            shorter = shorter.left(end).trimmed();
            // Nothing is left to give up, so the last body stays even if it does not fit.
            if (shorter.isEmpty())
                break;
            drawn = shorter + QStringLiteral("...");
        }
    }
    setText(html(drawn));
    fitHeight();
}

int ReadMoreLabel::drawnLines(const QString& html, int width) const
{
    QTextDocument document;
    document.setDefaultFont(font());
    // The document's default margin would narrow the lines and could change the count.
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(width);
    document.size(); // lays the blocks out
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        count += block.layout()->lineCount();
    return count;
}

void ReadMoreLabel::setNumberOfLines(int count)
{
    lines = count;
    fitHeight();
}

void ReadMoreLabel::setShowsWholeCollapsedText(bool shows)
{
    wholeCollapsedText = shows;
    fitHeight();
}

void ReadMoreLabel::fitHeight()
{
    if (lines <= 0 || wholeCollapsedText) {
        // Lifts the cap that an earlier line limit may have left.
        setMaximumHeight(QWIDGETSIZE_MAX);
        keepWholeTextHeight();
        return;
    }
    // The height of the first lines as the label lays its text out (Arabic lines and
    // a line holding the tail are taller than the body font's own line height).
    QTextDocument document;
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    // An empty label is measured by one letter's line; with a limit of 3, the step after the loop
    // adds room for 2 more.
    document.setHtml(text().isEmpty() ? QStringLiteral("x") : text());
    document.setTextWidth(qMax(1, contentsRect().width()));
    document.size(); // lays the blocks out
    qreal bottom = 0;
    int counted = 0;
    for (QTextBlock block = document.begin(); block.isValid() && counted < lines;
         block = block.next()) {
        QTextLayout* layout = block.layout();
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount() && counted < lines; ++i, ++counted) {
            const QTextLine line = layout->lineAt(i);
            // A line's y counts from the top of its block, so the block's origin is added. The
            // value is replaced, not summed, and ends as the lower edge of the last counted line.
            bottom = origin.y() + line.y() + line.height();
        }
    }
    if (counted < lines) // fewer lines than allowed so far: room for the rest
        bottom += (lines - counted) * QFontMetricsF(font()).lineSpacing();
    const QMargins margins = contentsMargins();
    // Rounded up, so the last line does not lose a fraction of a pixel.
    setMaximumHeight(qCeil(bottom) + margins.top() + margins.bottom());
}

void ReadMoreLabel::keepWholeTextHeight()
{
    if (!wholeCollapsedText || width() <= 1)
        return;
    const int needed = heightForWidth(width());
    // An unchanged height is skipped because this also runs from resizeEvent, and a new minimum
    // can cause another resize.
    if (needed > 0 && needed != minimumHeight())
        setMinimumHeight(needed);
}

void ReadMoreLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    keepWholeTextHeight();
}

void ReadMoreLabel::didTapLabel()
{
    // Switches the state without looking at interactive; that check is made in mouseReleaseEvent.
    expanded = !expanded;
    updateText();
}

void ReadMoreLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label does not count as a tap.
    if (interactive && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        didTapLabel();
    QLabel::mouseReleaseEvent(event);
}
