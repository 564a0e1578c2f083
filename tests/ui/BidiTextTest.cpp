#include "ui/BidiText.h"
#include "ui/ElidedLabel.h"

#include <QAccessible>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QImage drawn(QWidget& view, Qt::LayoutDirection direction)
{
    view.setLayoutDirection(direction);
    view.resize(160, 30);
    return view.grab().toImage();
}

QString accessibleName(QWidget& view)
{
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&view);
    return described ? described->text(QAccessible::Name) : QString();
}

} // namespace

// A cut caption keeps its "…" at its end, in its own direction, whatever overrides it
// holds; only the drawing is isolated, never the label's text or accessible name.
TEST(BidiTextTest, ACutCaptionKeepsItsEllipsisAtItsEnd)
{
    const QChar ellipsis(0x2026);
    const struct {
        const char* name;
        QString text;
        bool overridden;
    } cases[] = {
        { "an override", QString(QChar(0x202E)) + QStringLiteral("txt.exe and a long way after it"),
            true },
        { "an embedding",
            QString(QChar(0x202B)) + QStringLiteral("txt.exe and a long way after it"), true },
        { "no formatting", QStringLiteral("King Fahd Road near the central station"), false },
        { "an Arabic caption with an embedding",
            QString(QChar(0x202B))
                + QString::fromUtf8("طريق الملك فهد بجوار المحطة المركزية في الرياض"),
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ElidedLabel caption;
        caption.setText(c.text);
        const QImage cut = drawn(caption, Qt::LeftToRight);
        const QString shown = caption.shownText();
        ASSERT_TRUE(shown.endsWith(ellipsis));
        // The cut text with its formatting closed before the "…"; a caption without any
        // looks as it always did.
        // A right-to-left mark gives the expected line the caption's own direction.
        const QString mark = c.text.isRightToLeft() ? QString(QChar(0x200F)) : QString();
        QLabel expected(
            c.overridden ? mark + BidiText::isolated(shown.chopped(1)) + ellipsis : shown);
        expected.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        EXPECT_EQ(cut, drawn(expected, Qt::LeftToRight));
        EXPECT_EQ(caption.text(), c.text);
        EXPECT_EQ(accessibleName(caption), c.text);
    }
}

TEST(BidiTextTest, IsolatingLeavesNothingAroundAnEmptyText)
{
    EXPECT_EQ(BidiText::isolated(QString()), QString());
    EXPECT_EQ(BidiText::isolated(QStringLiteral("a")), QStringLiteral("\u2068a\u2069"));
}

// A line's texts are filled in one pass, so a "%2" inside one of them stays as it came;
// a line with nothing to show draws nothing, not a lone mark.
TEST(BidiTextTest, ALineFillsItsTextsOnce)
{
    const QString pattern = QStringLiteral("%1 %2 - %3");
    const QStringList outside { QStringLiteral("%2 Camry"), QStringLiteral("White"),
        QStringLiteral("ABC 1234") };
    EXPECT_EQ(BidiText::plainLine(pattern, outside), QStringLiteral("%2 Camry White - ABC 1234"));
    EXPECT_TRUE(BidiText::line(pattern, outside).contains(BidiText::isolated(outside.at(0))));
    EXPECT_EQ(BidiText::line(QStringLiteral("%1"), { QString() }), QString());
    EXPECT_EQ(BidiText::line(pattern, {}), QString());
}
