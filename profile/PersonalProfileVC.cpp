/*
 * Shows the personal account menu as a single card and passes a clicked row to the Coordinator.
 * setupTableView() creates the rows from items in order, so the row number is also the index into
 * items. While the screen is showing, contentSizeChanged() keeps the table as tall as its rows.
 */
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
    tableView = MenuTableView::inCard(this, column, QStringLiteral("my_account"));
    // Absorbs the spare height, so the card stays at the top instead of being stretched.
    column->addStretch(1);
    for (PersonalProfileItemType item : items) {
        auto* cell = new MoreItemTableViewCell;
        cell->nameLabel->setText(L(PersonalProfileItemTypes::title(item)));
        cell->setIcon(PersonalProfileItemTypes::icon(item));
        // These rows are filled without configure(), which would otherwise hide the switch.
        cell->switchButton->hide();
        tableView->addRow(cell);
    }
    // The size signal is not connected until viewWillAppear(), so the starting height is set
    // directly: four rows of 60 would give 240.
    contentSizeChanged(tableView->contentSize());
    connect(tableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectItem(index.row()); });
}

void PersonalProfileVC::didSelectItem(int row)
{
    // The bounds test comes first because at() needs a valid index.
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

// Connects or disconnects the size report once per change of state. The flag makes repeated calls
// with the same value harmless; without it, two connections would handle each report twice.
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
    // A report of 0 from an empty table is ignored, so the last height stays in force.
    if (size.height() <= 1)
        return;
    tableViewHeightConstraint = size.height();
    tableView->setFixedHeight(size.height());
}
