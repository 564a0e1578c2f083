#pragma once

#include "app/core/ScreenRef.h"
#include "app/core/UserNotificationsModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

class NotificationsPresenterDelegate;

// The notifications received so far, page by page (30 a page). delegateObject is the
// screen as a QObject, held weakly.
class NotificationsPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int pageLength = 30;

    explicit NotificationsPresenter(QObject* screen);

    int page = 0;
    int pageSize = 0;
    bool isLoadMore = false;
    QList<UserNotificationsModel> listItems;

    // One page at a time: a call while a page loads does nothing.
    void loadNotifications(int page);
    void didSelectNotification(int row);

private:
    NotificationsPresenterDelegate* liveDelegate() const;
    ScreenRef<NotificationsPresenterDelegate> delegate;
};
