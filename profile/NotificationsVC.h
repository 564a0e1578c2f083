#pragma once

#include "app/BaseVC.h"
#include "profile/core/NotificationsPresenterDelegate.h"

#include <QPointer>

class ListPaging;
class NotificationTableViewCell;
class NotificationsPresenter;
class QListWidget;
struct UserNotificationsModel;

// The in-app notification list, page by page.
class NotificationsVC : public BaseVC, public NotificationsPresenterDelegate {
    Q_OBJECT
public:
    explicit NotificationsVC(const QColor& statusColor);

    QPointer<QListWidget> moreTableView;
    QPointer<NotificationsPresenter> presenter;

    // A tapped row: routed by its type on this screen's navigation stack.
    void didSelectNotification(const UserNotificationsModel& row) override;
    void configureCell(NotificationTableViewCell* cell, int row) const;
    void loadNextPageIfNeeded(int row);
    void refresh();
    NotificationTableViewCell* cellAt(int row) const;
    // Tells the screen which rows are on screen now (as scrolling does).
    void rowsBecameVisible();

    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showApiError(const CustomAPIError& error) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupTableView();
    void reloadRows();
    ListPaging* paging = nullptr;
};
