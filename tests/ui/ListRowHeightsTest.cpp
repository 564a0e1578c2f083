#include "ui/ListRowHeights.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
QWidget* textRow(const QString& text)
{
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    layout->addWidget(label);
    return row;
}

int lineHeight()
{
    return QLabel().fontMetrics().lineSpacing();
}
} // namespace

// A long text is a line at a phone's width, though its natural (narrow) size wraps it;
// it takes more lines only when the list gets narrower, and no row is under the minimum.
TEST(ListRowHeightsTest, RowsFollowTheirTextAtTheListsWidth)
{
    QListWidget list;
    list.resize(390, 400);
    const QString text = QStringLiteral("Building 12, Olaya Street, Riyadh");
    for (const QString& row : { QStringLiteral("Home"), text }) {
        auto* item = new QListWidgetItem(&list);
        list.setItemWidget(item, textRow(row));
    }
    ListRowHeights::keepFitted(&list, 30);
    list.show();
    QApplication::processEvents();

    EXPECT_EQ(list.item(0)->sizeHint().height(), std::max(30, lineHeight() + 16));
    EXPECT_LT(list.item(1)->sizeHint().height(), 2 * lineHeight() + 16);

    list.resize(120, 400);
    QApplication::processEvents();
    EXPECT_GE(list.item(1)->sizeHint().height(), 2 * lineHeight() + 16);
    EXPECT_GE(list.item(0)->sizeHint().height(), 30);
}
