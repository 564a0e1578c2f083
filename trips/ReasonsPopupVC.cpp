/*
 * Shows the cancellation reasons as a single-choice list in a centred card and reports the
 * confirmed one. The reasons are copied at construction, and viewDidLoad turns each into one list
 * row in the same order. That shared order is what ties the two together: applyButtonTapped uses
 * the selected row number as an index into the reasons. The list widget holds the selection, and
 * the option cells only mirror it.
 */
#include "trips/ReasonsPopupVC.h"

#include "app/core/AppConstants.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/OptionCellView.h"

#include <QLabel>
#include <QListWidget>

#include <QGuiApplication>
#include <QVBoxLayout>

namespace {
// Metadata that has not been loaded, or that has no reasons, gives an empty list, so the popup
// still opens with its header and button.
QList<BaseNameModel> metadataReasons()
{
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    return metadata && metadata->cancelationReasons ? *metadata->cancelationReasons
                                                    : QList<BaseNameModel>();
}
} // namespace

ReasonsPopupVC::ReasonsPopupVC()
    : reasons(metadataReasons())
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void ReasonsPopupVC::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    QWidget* root = view();
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("reasonsCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#reasonsCard { background: white; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(18, 18, 18, 18);
    headerLabel = new QLabel(L(QStringLiteral("please_select_cancel_reason")), card);
    headerLabel->setFont(AppFont::font(AppFont::Weight::bold, 17));
    headerLabel->setWordWrap(true);
    tableView = new QListWidget(card);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setFont(AppFont::font(AppFont::Weight::regular, 16));
    // Hides the list's own selection highlight, since the option cell shows the choice.
    tableView->setStyleSheet(QStringLiteral("QListWidget::item:selected { background: white; }"));
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // Each reason is an option row whose radio box shows whether it is the chosen one.
    for (const BaseNameModel& reason : reasons) {
        // The layout direction picks the name: nameLT for right-to-left, nameEN otherwise. A
        // reason without that name still gets a row, with no text, because skipping it would shift
        // the later rows away from their indexes in reasons.
        const QString name = (rtl ? reason.nameLT : reason.nameEN).value_or(QString());
        auto* item = new QListWidgetItem(name, tableView);
        auto* cell = new OptionCellView;
        cell->nameLabel->setText(name);
        cell->nameLabel->setFont(AppFont::font(AppFont::Weight::regular, 16));
        // The list still paints the item's own text beneath the cell, so the cell must be opaque
        // or the name would show twice.
        cell->setAutoFillBackground(true);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, Qt::white);
        cell->setPalette(palette);
        // A finger tall, taller where a long reason wraps (the name has about 240 px).
        item->setSizeHint(QSize(0, qMax(48, cell->nameLabel->heightForWidth(240) + 24)));
        // The list takes ownership of the cell here, which is why it was created without a parent.
        tableView->setItemWidget(item, cell);
    }
    // The signal does not say which rows changed, so every cell is set again from its item. This
    // clears the old choice as well as marking the new one.
    connect(tableView, &QListWidget::itemSelectionChanged, this, [this] {
        for (int row = 0; row < tableView->count(); ++row) {
            QListWidgetItem* item = tableView->item(row);
            if (auto* cell = qobject_cast<OptionCellView*>(tableView->itemWidget(item)))
                cell->setSelected(item->isSelected());
        }
    });
    // The list has no visible scroll bar, so it is made tall enough for all its rows. Three rows
    // of 48 add up to 144 and give a height of 164; with no rows the list collapses to 0.
    int height = 0;
    for (int row = 0; row < tableView->count(); ++row)
        height += tableView->sizeHintForRow(row);
    if (height > 1)
        tableView->setFixedHeight(height + 20);
    else
        tableView->setFixedHeight(0);
    applyButton = new QPushButton(L(QStringLiteral("Confirm")), card);
    applyButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    applyButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                              "border-radius: 12px; padding: 10px; }")
                                   .arg(AppColors::main().name()));
    connect(applyButton, &QPushButton::clicked, this, &ReasonsPopupVC::applyButtonTapped);
    column->addWidget(headerLabel);
    column->addWidget(tableView);
    column->addWidget(applyButton);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 0, 20, 0);
    // Equal stretches above and below keep the card vertically centred.
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
}

void ReasonsPopupVC::applyButtonTapped()
{
    const QList<QListWidgetItem*> chosen = tableView->selectedItems();
    // Confirming without a choice leaves the popup open.
    if (chosen.isEmpty())
        return;
    const int row = tableView->row(chosen.first());
    // A reason without an id cannot be reported, so the popup stays open and another can be
    // chosen.
    if (row < 0 || row >= reasons.size() || !reasons[row].id)
        return;
    // The delegate is told before the popup goes away. If it no longer exists, the popup is still
    // dismissed.
    if (ReasonsPopupVCDelegate* d = reasonsDelegate())
        d->didSelectReason(*reasons[row].id);
    dismiss(true);
}
