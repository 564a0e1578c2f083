#include "ui/BidiText.h"
#include "ui/AppStyle.h"
#include "ui/ElidedLabel.h"

#include <QAccessible>
#include <QLabel>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

QImage drawn(QWidget& view, QStyle* style, Qt::LayoutDirection direction)
{
    view.setStyle(style);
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

// Outside texts are drawn as if written between an isolate and its pop, and only drawn so:
// the label's text and its accessible name keep what was set.
TEST(BidiTextTest, LabelsDrawOutsideTextsIsolated)
{
    AppStyle app;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString override(QChar(0x202E));
    const struct {
        const char* name;
        Qt::LayoutDirection direction;
        QString text;
    } cases[] = {
        { "an Arabic name on an English screen", Qt::LeftToRight,
            QString::fromUtf8("\u0633\u0627\u0631\u0629!") },
        { "an English name on an Arabic screen", Qt::RightToLeft, QStringLiteral("Sam (Jr.)") },
        { "a phone number on an Arabic screen", Qt::RightToLeft, QStringLiteral("+966 55 1234") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel shown(c.text);
        QLabel isolated(BidiText::isolated(c.text));
        EXPECT_EQ(drawn(shown, &app, c.direction), drawn(isolated, plain.get(), c.direction));
        EXPECT_NE(drawn(shown, &app, c.direction), drawn(shown, plain.get(), c.direction));
        EXPECT_EQ(shown.text(), c.text);
        EXPECT_EQ(accessibleName(shown), c.text);
    }

    // A cut caption whose override would carry the "…" to its far side keeps it at the end.
    ElidedLabel caption;
    caption.setText(override + QStringLiteral("txt.exe and a long way after it"));
    const QImage cut = drawn(caption, &app, Qt::LeftToRight);
    const QString kept = caption.shownText().chopped(1);
    QLabel expected(BidiText::isolated(kept) + QChar(0x2026));
    EXPECT_EQ(cut, drawn(expected, plain.get(), Qt::LeftToRight));
    EXPECT_EQ(caption.text(), override + QStringLiteral("txt.exe and a long way after it"));
}

TEST(BidiTextTest, IsolatingLeavesNothingAroundAnEmptyText)
{
    EXPECT_EQ(BidiText::isolated(QString()), QString());
    EXPECT_EQ(BidiText::isolated(QStringLiteral("a")), QStringLiteral("\u2068a\u2069"));
}
