#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <optional>

// A label for long free text. Text that fits in collapsedNumberOfLines lines is shown
// whole and taps are ignored; longer text shows its first 150 characters (cut between
// graphemes) with a read-more tail, and a tap toggles to the whole text with a
// read-less tail. The fit is measured at the label's width when updateText runs.
class ReadMoreLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int collapsedCharacters = 150;

    explicit ReadMoreLabel(QWidget* parent = nullptr);

    int collapsedNumberOfLines() const { return collapsedLines; }
    void setCollapsedNumberOfLines(int lines);
    QString readMoreText() const { return moreText; }
    void setReadMoreText(const QString& text);
    QString readLessText() const { return lessText; }
    void setReadLessText(const QString& text);
    QColor readMoreTextColor() const { return moreColour; }
    void setReadMoreTextColor(const QColor& colour);
    QColor readLessTextColor() const { return lessColour; }
    void setReadLessTextColor(const QColor& colour);
    QFont readMoreFont() const { return moreFont; }
    void setReadMoreFont(const QFont& font);
    QFont readLessFont() const { return lessFont; }
    void setReadLessFont(const QFont& font);

    // The screen stores the text here, then calls updateText.
    std::optional<QString> originalText;
    bool isExpanded() const { return expanded; }
    void updateText();
    void didTapLabel();

    // Whether the collapsed form may take more lines than collapsedNumberOfLines, so that
    // its read-more tail is never cut off (the body stays the same); off by default.
    void setShowsWholeCollapsedText(bool shows);

    // 0 is unlimited.
    int numberOfLines() const { return lines; }
    bool isUserInteractionEnabled() const { return interactive; }
    // The body shown before the tail (the whole text, or its cut with "...").
    QString shownBody() const { return body; }
    QString shownTail() const { return tail; }

    // The first count graphemes of text.
    // The lines text takes in font when wrapped at width.
    static int linesNeeded(const QString& text, const QFont& font, int width);
    static QString firstGraphemes(const QString& text, int count, bool* cut = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setNumberOfLines(int count);
    void fitHeight();
    // How many lines the label's rich text takes at that width.
    int drawnLines(const QString& html, int width) const;
    // With the whole collapsed text shown: at least as tall as the text needs at this width,
    // also in layouts that do not ask a label's height for its width.
    void keepWholeTextHeight();
    void display(const QString& bodyText, const QString& tailText, const QFont& tailFont,
        const QColor& tailColour);

    int collapsedLines = 3;
    QString moreText;
    QString lessText;
    QColor moreColour;
    QColor lessColour;
    QFont moreFont;
    QFont lessFont;
    bool expanded = false;
    int lines = 3;
    bool interactive = true;
    bool wholeCollapsedText = false;
    QString body;
    QString tail;
};
