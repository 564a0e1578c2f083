/*
 * Builds the shared parts of the wallet's coloured pages on widgets the caller supplies. column()
 * comes first, since the close button, title and send button are appended to a column layout, and
 * the order of those calls is their order on the page. The widgets made here get the page as
 * parent, which deletes them with it.
 */
#include "wallet/WalletSheetLayout.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"
#include "wallet/ChargeTypeCell.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* WalletSheetLayout::column(QWidget* page, int sideMargin)
{
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, AppColors::main());
    page->setPalette(palette);
    // Constructing the layout with page installs it there, so page must not have a layout yet.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(sideMargin, 12, sideMargin, 24);
    column->setSpacing(10);
    return column;
}

QPushButton* WalletSheetLayout::addCloseButton(QWidget* page, QVBoxLayout* column)
{
    auto* button = new QPushButton(QStringLiteral("✕"), page);
    button->setObjectName(QStringLiteral("closeButton"));
    button->setFixedSize(36, 36);
    button->setCursor(Qt::PointingHandCursor);
    // The radius is half of the fixed 36, which makes the button a circle.
    button->setStyleSheet(QStringLiteral("QPushButton { background: rgba(255,255,255,60);"
                                         " color: white; border: none; border-radius: 18px;"
                                         " font-size: 16px; }"));
    // Leading is the left edge, or the right one when the layout runs right to left.
    column->addWidget(button, 0, Qt::AlignLeading);
    return button;
}

void WalletSheetLayout::addTitle(QWidget* page, QVBoxLayout* column, const QString& titleKey)
{
    auto* header = new TitleHeaderView(page);
    header->setFixedHeight(40);
    header->sectionNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    header->sectionNameLabel->setStyleSheet(QStringLiteral("color: white;"));
    header->sectionNameLabel->setText(L(titleKey));
    column->addWidget(header);
}

CustomButton* WalletSheetLayout::addSendButton(
    QWidget* page, QVBoxLayout* column, const QString& titleKey)
{
    auto* button = new CustomButton(page);
    button->setObjectName(QStringLiteral("sendButton"));
    button->setButtonBackground(Qt::white);
    button->setTitleColor(AppColors::main());
    button->setFixedHeight(50);
    button->setText(L(titleKey));
    column->addWidget(button);
    return button;
}

void WalletSheetLayout::addTypeRow(QListWidget* list, ChargeTypeCell* cell)
{
    auto* item = new QListWidgetItem(list);
    // A cell that asks for 58 gets a row of 64 + 10 = 74, and one that asks for 80 gets 90. The
    // width of 0 leaves the row's width to the list.
    item->setSizeHint(QSize(0, qMax(cell->sizeHint().height(), 64) + 10));
    // The list takes ownership of cell here; the item joined the list when it was constructed with
    // it.
    list->setItemWidget(item, cell);
}
