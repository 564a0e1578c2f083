#include "profile/PersonalProfileVC.h"

#include "app/Coordinator.h"
#include "profile/MenuTableView.h"
#include "profile/MoreItemTableViewCell.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

PersonalProfileVC::PersonalProfileVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
    , items(PersonalProfileItemTypes::allCases())
{
}

void PersonalProfileVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    setupTableView();
}

void PersonalProfileVC::setupTableView()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("menuCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#menuCard { background: white; border-radius: 24px; }"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 12, 0, 12);
    cardColumn->setSpacing(0);
    auto* header = new TitleHeaderView(card);
    header->setFixedHeight(MenuTableView::rowHeight);
    header->sectionNameLabel->setText(L(QStringLiteral("my_account")));
    cardColumn->addWidget(header);
    tableView = new MenuTableView(card);
    cardColumn->addWidget(tableView);
    column->addWidget(card);
    column->addStretch(1);
    for (PersonalProfileItemType item : items) {
        auto* cell = new MoreItemTableViewCell;
        cell->nameLabel->setText(L(PersonalProfileItemTypes::title(item)));
        cell->setIcon(PersonalProfileItemTypes::icon(item));
        cell->switchButton->hide();
        tableView->addRow(cell);
    }
    contentSizeChanged(tableView->contentSize());
    connect(tableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectItem(index.row()); });
}

void PersonalProfileVC::didSelectItem(int row)
{
    if (row >= 0 && row < items.size())
        Coordinator::routePersonalProfileItem(items.at(row), navigationController());
}

void PersonalProfileVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    observeTableHeight(true);
}

void PersonalProfileVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    observeTableHeight(false);
}

void PersonalProfileVC::observeTableHeight(bool observe)
{
    if (!tableView)
        return;
    if (observe && !isObserving) {
        connect(tableView, &MenuTableView::contentSizeChanged, this,
            &PersonalProfileVC::contentSizeChanged);
        isObserving = true;
    } else if (!observe && isObserving) {
        disconnect(tableView, &MenuTableView::contentSizeChanged, this,
            &PersonalProfileVC::contentSizeChanged);
        isObserving = false;
    }
}

void PersonalProfileVC::contentSizeChanged(const QSize& size)
{
    if (size.height() <= 1)
        return;
    tableViewHeightConstraint = size.height();
    tableView->setFixedHeight(size.height());
}
