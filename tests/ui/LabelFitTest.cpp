/*
 * Checks that a label beside a fixed-width button gives up font size before it gives up its single
 * line. NameRow builds and shows the row, and the test then reads back the font size and line
 * count the label settled on. Three widths cover the outcomes: full size, a size between 13 and 17
 * px, and the 13 px floor with wrapping.
 */
#include "ui/LabelFit.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// A name beside a fixed button, as the trip cards lay them out.
struct NameRow {
    QWidget row;
    QLabel* name = new QLabel;
    explicit NameRow(const QString& text, int width)
    {
        auto* layout = new QHBoxLayout(&row);
        QFont font = name->font();
        font.setPixelSize(17);
        name->setFont(font);
        name->setText(text);
        LabelFit::shrinkToOneLine(name, 13);
        auto* button = new QPushButton(QStringLiteral("Call"));
        button->setFixedSize(120, 44);
        layout->addWidget(name, 1);
        layout->addWidget(button);
        row.resize(width, 80);
        row.show();
        // The font may change while events are handled, which changes the layout again, so several
        // rounds let both settle before a test reads them.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            name->repaint();
        }
    }
    int lines() const
    {
        return name->heightForWidth(name->width()) / QFontMetrics(name->font()).lineSpacing();
    }
};
} // namespace

TEST(LabelFitTest, ANameStepsDownToStayOnOneLineAndWrapsOnlyPastTheSmallestSize)
{
    {
        NameRow roomy(QStringLiteral("Omar Al-Harbi"), 390);
        EXPECT_EQ(QFontInfo(roomy.name->font()).pixelSize(), 17);
        EXPECT_EQ(roomy.lines(), 1);
    }
    {
        // Too wide at 17 px by a little: a smaller size holds it on one line.
        QFont wide;
        wide.setPixelSize(17);
        const QString text = QStringLiteral("Abdulrahman Al-Qahtani");
        const int at17 = QFontMetrics(wide).horizontalAdvance(text);
        // 120 is the button and 40 allows for margins and spacing, leaving the name about nine
        // tenths of its 17 px width: an advance of 200 gives 120 + 180 + 40 = 340.
        NameRow tight(text, 120 + at17 * 9 / 10 + 40);
        const int size = QFontInfo(tight.name->font()).pixelSize();
        EXPECT_LT(size, 17);
        EXPECT_GE(size, 13);
        EXPECT_EQ(tight.lines(), 1);
        EXPECT_EQ(tight.name->text(), text);
    }
    {
        NameRow narrow(QStringLiteral("Abdulrahman bin Mohammed Al-Qahtani Al-Otaibi"), 260);
        EXPECT_EQ(QFontInfo(narrow.name->font()).pixelSize(), 13);
        EXPECT_GE(narrow.lines(), 2);
    }
}
