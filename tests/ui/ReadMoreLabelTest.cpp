/*
 * Checks how a label shortens a long text, adds a tail that invites a tap, and switches between
 * the short and the full form. A test sets the original text and then calls updateText(), which
 * decides whether the text fits in three lines. What the label reports as its body may be longer
 * than what it draws, so both are examined.
 */
#include "ui/ReadMoreLabel.h"
#include "tests/support/UserTaps.h"
#include "tests/ui/PopupTestFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {
struct ReadMoreLabelTest : PopupTestFixture {
    // A label on screen, laid out at width.
    ReadMoreLabel* label(int width)
    {
        auto* made = new ReadMoreLabel(screen);
        // The fixed size keeps the line breaks, and with them the three-line limit, comparable
        // between tests.
        made->setFont(QFont(made->font().family(), 14));
        made->setGeometry(0, 0, width, 400);
        made->show();
        return made;
    }
    static int graphemes(const QString& text)
    {
        // The finder starts at 0 and stops after each grapheme, giving -1 past the end, so the
        // number of stops is the number of graphemes and an empty text gives 0.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        while (finder.toNextBoundary() >= 0)
            ++count;
        return count;
    }
};
} // namespace

TEST_F(ReadMoreLabelTest, TextThatFitsIsShownWholeAndIgnoresTaps)
{
    ReadMoreLabel* fits = label(380);
    fits->originalText = QStringLiteral("Guide in Al-Ula for ten years.");
    fits->updateText();
    EXPECT_EQ(fits->shownBody(), *fits->originalText);
    EXPECT_TRUE(fits->shownTail().isEmpty());
    EXPECT_FALSE(fits->isUserInteractionEnabled());
    EXPECT_EQ(fits->numberOfLines(), 0);
    ASSERT_TRUE(UserTaps::tap(fits));
    EXPECT_FALSE(fits->isExpanded());

    // Exactly three lines still fit.
    ReadMoreLabel* three = label(380);
    three->originalText = QStringLiteral("line one\nline two\nline three");
    three->updateText();
    EXPECT_FALSE(three->isUserInteractionEnabled());
    EXPECT_TRUE(three->shownTail().isEmpty());
}

TEST_F(ReadMoreLabelTest, LongTextIsCutAt150CharactersAndTogglesOnTap)
{
    const QString hundredFifty = QStringLiteral("abcde ").repeated(25);
    ASSERT_EQ(hundredFifty.size(), 150);
    // Exactly 150 characters stay whole and get no dots, but still get the tail because they
    // overflow three lines at this width. One character more is cut back to 150 and gains the
    // dots.
    const struct {
        QString text;
        QString body;
    } cases[] = {
        { hundredFifty, hundredFifty },
        { hundredFifty + QStringLiteral("z"), hundredFifty + QStringLiteral("...") },
    };
    for (const auto& c : cases) {
        ReadMoreLabel* longer = label(120);
        longer->originalText = c.text;
        longer->updateText();
        EXPECT_TRUE(longer->isUserInteractionEnabled());
        EXPECT_EQ(longer->shownBody(), c.body);
        EXPECT_EQ(longer->shownTail(), QStringLiteral(" Read more"));
        EXPECT_EQ(longer->numberOfLines(), 3);
        EXPECT_LT(longer->maximumHeight(), 200);
        // What is drawn keeps the tail inside the three lines.
        QTextDocument drawn;
        // Same font, no margin and the label's own text width, so that the lines break as they do
        // in the label and the heights can be compared.
        drawn.setDefaultFont(longer->font());
        drawn.setDocumentMargin(0);
        drawn.setHtml(longer->text());
        drawn.setTextWidth(longer->contentsRect().width());
        EXPECT_LE(drawn.documentLayout()->documentSize().height(), longer->maximumHeight());
        // This holds for the 150-character text too, whose body has no dots: the drawn text is
        // shortened further to make room for the tail.
        EXPECT_TRUE(drawn.toPlainText().endsWith(QStringLiteral("... Read more")))
            << drawn.toPlainText().toStdString();

        // The tap lands at the start of the text, far from the tail, so the label as a whole is
        // what toggles.
        ASSERT_TRUE(UserTaps::tapAt(longer, QPoint(5, 5)));
        EXPECT_TRUE(longer->isExpanded());
        EXPECT_EQ(longer->shownBody(), c.text);
        EXPECT_EQ(longer->shownTail(), QStringLiteral(" Read less"));
        EXPECT_EQ(longer->numberOfLines(), 0);
        ASSERT_TRUE(UserTaps::tapAt(longer, QPoint(5, 5)));
        EXPECT_FALSE(longer->isExpanded());
        EXPECT_EQ(longer->shownBody(), c.body);
    }
}

TEST_F(ReadMoreLabelTest, ArabicAndEmojiAreNeverSplit)
{
    setLanguage(QStringLiteral("ar"));
    // Letters with vowel marks and a family emoji, each several code points but one
    // grapheme, straddling the cut.
    const QString marked = QString::fromUtf8("مَرْحَبًا ");
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    QString text;
    // Whole words overshoot: 25 words of six graphemes make 150. Trimming to 148 puts the emoji at
    // place 149, so the cut at 150 falls one grapheme after it.
    while (graphemes(text) < 148)
        text += marked;
    text = ReadMoreLabel::firstGraphemes(text, 148) + family + marked.repeated(20);
    ASSERT_GT(text.size(), 160);

    ReadMoreLabel* arabic = label(200);
    EXPECT_EQ(arabic->readMoreText(), QString::fromUtf8(" اقرأ المزيد"));
    arabic->originalText = text;
    arabic->updateText();
    const QString body = arabic->shownBody();
    ASSERT_TRUE(body.endsWith(QStringLiteral("...")));
    const QString kept = body.chopped(3);
    EXPECT_EQ(graphemes(kept), 150);
    EXPECT_TRUE(text.startsWith(kept));
    EXPECT_TRUE(kept.contains(family)); // the emoji stays whole
    // The cut falls on a grapheme boundary of the original.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The position counts UTF-16 units, as size() does. It is valid in the original because the
    // kept part is a prefix of it.
    finder.setPosition(kept.size());
    EXPECT_TRUE(finder.isAtBoundary());
    ASSERT_TRUE(UserTaps::tapAt(arabic, QPoint(5, 5)));
    EXPECT_EQ(arabic->shownTail(), QString::fromUtf8(" عرض أقل"));
}

TEST_F(ReadMoreLabelTest, ExpandedStateSurvivesANewTextAndNoTextDoesNothing)
{
    ReadMoreLabel* reused = label(120);
    // With no original text set, updating leaves the label empty.
    reused->updateText();
    EXPECT_TRUE(reused->text().isEmpty());
    reused->originalText = QStringLiteral("word ").repeated(60);
    reused->updateText();
    reused->didTapLabel();
    // The new text arrives while the label is expanded. It must be shown whole, all 360
    // characters, and not fall back to the short form.
    reused->originalText = QStringLiteral("other ").repeated(60);
    reused->updateText();
    EXPECT_TRUE(reused->isExpanded());
    EXPECT_EQ(reused->shownBody(), *reused->originalText);
}
