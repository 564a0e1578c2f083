#pragma once

#include "app/ViewControllerWithTitle.h"
#include "profile/core/MoreItemType.h"

#include <QList>
#include <QPointer>

class MenuTableView;
class QLabel;

// The More tab: settings and support rows under "general_settings", and a footer line
// naming the app's maker with a link to its site.
class MoreVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    MoreVC(const QString& title, const QColor& statusColor);

    QPointer<MenuTableView> tableView;
    QPointer<QLabel> developedByLabel;
    // The table's height, kept equal to its content.
    int tableViewHeightConstraint = 0;
    const QList<MoreItemType> items;
    bool isObserving = false;

    void didSelectItem(int row);
    // What a tap on the footer does: opens the configured maker site, http or https only.
    void openMakerSite();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupTableView();
    void setupDevelopedBy();
    void observeTableHeight(bool observe);
    void contentSizeChanged(const QSize& size);
};
