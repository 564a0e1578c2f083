/*
 * Declares a titled screen that holds a menu table together with the item types behind it and the
 * state for following the table's height, with hooks for loading, appearing and disappearing.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "profile/core/PersonalProfileItemType.h"

#include <QList>
#include <QPointer>

class MenuTableView;

// The personal profile menu: five rows, each opening an account screen.
class PersonalProfileVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    PersonalProfileVC(const QString& title, const QColor& statusColor);

    QPointer<MenuTableView> tableView;
    int tableViewHeightConstraint = 0;
    // Being const, the list keeps its order for the screen's whole life.
    const QList<PersonalProfileItemType> items;
    bool isObserving = false;

    void didSelectItem(int row);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupTableView();
    void observeTableHeight(bool observe);
    void contentSizeChanged(const QSize& size);
};
