/*
 * Builds the table of preference switches and ties each row to the presenter's list. A changed
 * switch arrives in preferenceCell and is written to the entry at the same row; the button hands
 * over to the presenter's save, which calls back didUpdatePreferences on success. The row index is
 * the only link between cell and preference, so table and list must keep the same order.
 */
#include "profile/UserPreferencesVC.h"

#include "app/Helper.h"
#include "platform/uikit/NavigationController.h"
#include "profile/PreferenceTableViewCell.h"
#include "profile/UserPreferencesPresenter.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"

#include <QListWidget>
#include <QVBoxLayout>

UserPreferencesVC::UserPreferencesVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

void UserPreferencesVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // Needed before the loop below, which takes the row count and cell contents from it.
    presenter = new UserPreferencesPresenter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    tableView = new QListWidget(this);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setSpacing(4);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    column->addWidget(tableView, 1);
    for (int row = 0; row < presenter->preferences.size(); ++row) {
        auto* item = new QListWidgetItem(tableView);
        auto* cell = new PreferenceTableViewCell;
        cell->delegate = this;
        // The delegate is already set, but configure blocks the switch's signals while it fills
        // the cell.
        presenter->configure(cell, row);
        // The list does not size a row from its item widget, so the height of 60 has to come from
        // this hint.
        item->setSizeHint(QSize(0, 60));
        tableView->setItemWidget(item, cell);
    }
    saveButton = new CustomButton(this);
    saveButton->setButtonBackground(AppColors::main());
    saveButton->setFixedHeight(50);
    saveButton->setText(L(QStringLiteral("save_preferences_button")));
    connect(saveButton, &QPushButton::clicked, this, &UserPreferencesVC::updatePreference);
    column->addWidget(saveButton);
}

// Gives null before the table exists and for a row outside it.
PreferenceTableViewCell* UserPreferencesVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<PreferenceTableViewCell*>(tableView->itemWidget(tableView->item(row)));
}

void UserPreferencesVC::updatePreference()
{
    if (presenter)
        presenter->save();
}

// Finds the row by comparing cell pointers; an unknown cell changes nothing. Switching on the
// third cell, for example, sets preferences[2], music, to true, and nothing is sent until the
// button is pressed.
void UserPreferencesVC::preferenceCell(PreferenceTableViewCell* cell, bool didChange)
{
    for (int row = 0; row < tableView->count(); ++row) {
        if (cellAt(row) == cell && presenter && row < presenter->preferences.size()) {
            presenter->preferences[row].isActive = didChange;
            return;
        }
    }
}

void UserPreferencesVC::didUpdatePreferences()
{
    Helper::showMessageOnMain(L(QStringLiteral("Message")),
        L(QStringLiteral("Your preference updated successfully")), ToastTheme::success);
    // Outside a navigation controller the message is shown and the screen stays open.
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
