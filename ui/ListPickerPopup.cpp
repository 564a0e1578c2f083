/*
 * Shows a card over a dimmed screen with one check box row per configured item and an apply
 * button. Loading copies the configured selection into selectedItems; a tap on a row changes that
 * copy, and reloadData() then sets every check box from it. Apply hands the copy to the callback
 * and closes, while a press on the backdrop closes without calling it.
 */
#include "ui/ListPickerPopup.h"

#include "app/core/NumberText.h"
#include "platform/uikit/Window.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CricleCheckBox.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/PickerCell.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

ListPickerPopup::ListPickerPopup()
{
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void ListPickerPopup::viewDidLoad()
{
    ViewController::viewDidLoad();
    // config must be set before the view loads, since it is dereferenced here without a check.
    const PickerConfig& cfg = *config;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(
        20, Window::safeAreaInsets().top() + 40, 20, Window::safeAreaInsets().bottom() + 40);
    // Equal stretches above and below centre the card in the space left by the margins.
    root->addStretch(1);
    cardView = new QWidget(this);
    // The style sheet selects by this name, so its background and radius do not spread to the
    // widgets inside the card.
    cardView->setObjectName(QStringLiteral("pickerCard"));
    // Touches inside the card never count as touches on the backdrop.
    cardView->setAttribute(Qt::WA_NoMousePropagation);
    cardView->setAttribute(Qt::WA_StyledBackground);
    cardView->setStyleSheet(
        QStringLiteral("#pickerCard { background: white; border-radius: 20px; }"));
    root->addWidget(cardView);
    root->addStretch(1);

    auto* column = new QVBoxLayout(cardView);
    column->setContentsMargins(16, 20, 16, 16);
    column->setSpacing(12);
    headerLabel = new QLabel(cardView);
    headerLabel->setAlignment(Qt::AlignCenter);
    headerLabel->setWordWrap(true);
    column->addWidget(headerLabel);
    sortTableView = new QListWidget(cardView);
    column->addWidget(sortTableView, 1);
    applyButton = new CustomButton(cardView);
    applyButton->setButtonBackground(AppColors::main());
    applyButton->setFixedHeight(50);
    column->addWidget(applyButton);

    headerLabel->setText(L(PickerTypes::title(cfg.type)));
    for (const AnyPickerItem& item : cfg.selectedItems)
        selectedItems.insert(item);
    applyButton->setText(L(QStringLiteral("ok")));
    headerLabel->setFont(AppFont::font(AppFont::Weight::bold, 25));

    sortTableView->setFrameShape(QFrame::NoFrame);
    sortTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sortTableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sortTableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Qt's own selection is off; the check boxes alone show what is picked.
    sortTableView->setSelectionMode(QAbstractItemView::NoSelection);
    sortTableView->setFocusPolicy(Qt::NoFocus);
    sortTableView->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; }"
                       "QListWidget::item { border-bottom: 1px solid #E5E7EB; padding: 0px; }"));
    // Cells are appended in item order, so one index serves cells, config->items and the list
    // rows. reloadData() and didSelectRow() depend on this.
    for (const AnyPickerItem& item : cfg.items) {
        auto* row = new QListWidgetItem(sortTableView);
        auto* cell = new PickerCell;
        cell->itemNameLabel->setText(PickerTypes::namesAreNumbers(cfg.type)
                ? NumberText::localized(item.name())
                : item.name());
        // Rows are at least 56 high; the width of 0 is no real width, only the height matters
        // here.
        row->setSizeHint(QSize(0, qMax(cell->sizeHint().height(), 56)));
        sortTableView->setItemWidget(row, cell);
        cells.append(cell);
    }
    // The card grows with its rows up to about half the screen; longer lists scroll.
    int rowsHeight = 0;
    for (int i = 0; i < sortTableView->count(); ++i)
        rowsHeight += sortTableView->item(i)->sizeHint().height();
    // Three rows of 56 give a list 168 high, as long as that is below half of phoneHeight.
    sortTableView->setFixedHeight(qMin(rowsHeight, Window::phoneHeight / 2));
    connect(sortTableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectRow(index.row()); });
    connect(applyButton, &QPushButton::clicked, this, &ListPickerPopup::applyTapped);
    reloadData();
}

PickerCell* ListPickerPopup::cellAt(int row) const
{
    // A row out of range gives nullptr, as does a cell that has been destroyed.
    return row >= 0 && row < cells.size() ? cells.at(row).data() : nullptr;
}

void ListPickerPopup::reloadData()
{
    const bool multiple = config->selectionMode == PickerSelectionMode::multiple;
    for (int i = 0; i < cells.size(); ++i) {
        PickerCell* cell = cells.at(i);
        if (!cell)
            continue;
        cell->checkBoxView->setBoxType(
            multiple ? KVXCheckBox::BoxType::square : KVXCheckBox::BoxType::circle);
        // Set without animation, because every row is refreshed after each tap, including those
        // that did not change.
        cell->checkBoxView->setOn(selectedItems.contains(config->items.at(i)), false, false);
    }
}

void ListPickerPopup::didSelectRow(int row)
{
    if (!config || row < 0 || row >= config->items.size())
        return;
    const AnyPickerItem& item = config->items.at(row);
    // In multiple mode a tap toggles: with A and B picked, tapping B leaves A.
    if (config->selectionMode == PickerSelectionMode::multiple) {
        if (selectedItems.contains(item))
            selectedItems.remove(item);
        else
            selectedItems.insert(item);
    } else {
        // Replaces the whole selection, so tapping the picked row again keeps it picked.
        selectedItems = { item };
    }
    reloadData();
}

void ListPickerPopup::applyTapped()
{
    // Runs before the popup is dismissed, and may pass an empty list when nothing is picked.
    if (onApplySelection)
        onApplySelection(selectedItems.values());
    dismiss(true);
}

void ListPickerPopup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Black at 40 percent, an alpha of 102, leaves the screen beneath visible.
    p.fillRect(rect(), QColor(0, 0, 0, qRound(0.4 * 255)));
}

void ListPickerPopup::mousePressEvent(QMouseEvent* event)
{
    // The card's geometry and the event position are both in the popup's coordinates, so they
    // compare directly.
    if (cardView && !cardView->geometry().contains(event->position().toPoint())) {
        event->accept();
        dismiss(true);
        return;
    }
    ViewController::mousePressEvent(event);
}
