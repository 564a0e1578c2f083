#include "wallet/ChargeTypesVC.h"

#include "platform/uikit/NavigationController.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"
#include "wallet/ChargeTypeCell.h"
#include "wallet/ChargeTypesPresenter.h"
#include "wallet/ChargeVC.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChargeTypesVC::ChargeTypesVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

void ChargeTypesVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    presenter = new ChargeTypesPresenter(this, this);
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::main());
    setPalette(page);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 24);
    column->setSpacing(10);
    closeButton = new QPushButton(QStringLiteral("✕"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFixedSize(36, 36);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setStyleSheet(QStringLiteral("QPushButton { background: rgba(255,255,255,60);"
                                              " color: white; border: none; border-radius: 18px;"
                                              " font-size: 16px; }"));
    column->addWidget(closeButton, 0, Qt::AlignLeading);
    auto* header = new TitleHeaderView(this);
    header->setFixedHeight(40);
    header->sectionNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    header->sectionNameLabel->setStyleSheet(QStringLiteral("color: white;"));
    header->sectionNameLabel->setText(L(screenTitle));
    column->addWidget(header);
    tableView = new QListWidget(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; }"
                       " QListWidget::item { padding: 0 0 10px 0; }"
                       " QListWidget::item:selected { background: transparent; }"));
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    column->addWidget(tableView, 1);
    sendButton = new CustomButton(this);
    sendButton->setObjectName(QStringLiteral("sendButton"));
    sendButton->setButtonBackground(Qt::white);
    sendButton->setTitleColor(AppColors::main());
    sendButton->setFixedHeight(50);
    sendButton->setText(L(QStringLiteral("charge_button")));
    column->addWidget(sendButton);

    for (const PaymentWay& way : std::as_const(presenter->paymentTypes)) {
        auto* item = new QListWidgetItem(tableView);
        auto* cell = new ChargeTypeCell;
        cell->chargeNameLabel->setText(way.name.value_or(QString()));
        cell->setTypeImage(way.image.value_or(QString()), !way.paymentIdentifier);
        item->setSizeHint(QSize(0, qMax(cell->sizeHint().height(), 64) + 10));
        tableView->setItemWidget(item, cell);
    }
    connect(tableView, &QListWidget::itemSelectionChanged, this, &ChargeTypesVC::syncCells);
    connect(sendButton, &QPushButton::clicked, this, &ChargeTypesVC::charge);
    connect(closeButton, &QPushButton::clicked, this, &ChargeTypesVC::close);
}

void ChargeTypesVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    // Inside a navigation stack the back button leaves; presented, this button does.
    closeButton->setVisible(navigationController() == nullptr);
}

ChargeTypeCell* ChargeTypesVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<ChargeTypeCell*>(tableView->itemWidget(tableView->item(row)));
}

int ChargeTypesVC::selectedRow() const
{
    const QList<QListWidgetItem*> selected = tableView->selectedItems();
    return selected.isEmpty() ? -1 : tableView->row(selected.first());
}

void ChargeTypesVC::selectRow(int row)
{
    if (QListWidgetItem* item = tableView->item(row))
        item->setSelected(true);
}

void ChargeTypesVC::syncCells()
{
    for (int i = 0; i < tableView->count(); ++i) {
        if (ChargeTypeCell* cell = cellAt(i))
            cell->setSelected(tableView->item(i)->isSelected());
    }
}

void ChargeTypesVC::charge()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    presenter->selectPaymentType(row);
}

void ChargeTypesVC::close()
{
    dismiss(true);
}

void ChargeTypesVC::openCharge(const ChargeTypeEnum& type)
{
    auto* screen = new ChargeVC(type);
    screen->setHidesBottomBarWhenPushed(true);
    if (NavigationController* nav = navigationController()) {
        nav->pushViewController(screen, true);
        return;
    }
    screen->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    screen->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    present(screen, true);
}
