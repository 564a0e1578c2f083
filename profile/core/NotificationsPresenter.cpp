/*
 * Loads notifications a page at a time into one growing list, and passes the empty state, errors
 * and chosen rows to the screen.
 */
#include "profile/core/NotificationsPresenter.h"

#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "profile/core/NotificationsPresenterDelegate.h"

NotificationsPresenter::NotificationsPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
}

NotificationsPresenterDelegate* NotificationsPresenter::liveDelegate() const
{
    return delegate.get();
}

void NotificationsPresenter::loadNotifications(int requested)
{
    if (isLoadMore)
        return;
    // Set before the request goes out, so that a second call returns early; both reply handlers
    // clear it.
    isLoadMore = true;
    delegate.feedback().showLoader();
    requestModel<QList<UserNotificationsModel>>(
        UserRoutes::GetAllNotification(requested), this,
        [this, requested](const AnyModel& model) {
            isLoadMore = false;
            delegate.feedback().dismissLoader();
            const auto list = model.as<QList<UserNotificationsModel>>();
            if (!list)
                return;
            listItems.append(*list);
            // Judged on the whole list, so an empty second page after a filled first one does not
            // show the empty state.
            if (NotificationsPresenterDelegate* d = liveDelegate())
                d->updateEmptyState(listItems.isEmpty()
                        ? std::optional<CustomAPIError>(CustomAPIError::NoNotifications)
                        : std::nullopt);
            // The counters move only after a list has arrived. Loading page 0 leaves page at 1 and
            // pageSize at 30, even if fewer rows came; after a failure both keep their values, so
            // the same page can be requested again.
            page = requested + 1;
            pageSize += pageLength;
        },
        [this](const CustomAPIError& error) {
            isLoadMore = false;
            if (NotificationsPresenterDelegate* d = liveDelegate()) {
                delegate.feedback().dismissLoader();
                d->showApiError(error);
            }
        });
}

void NotificationsPresenter::didSelectNotification(int row)
{
    if (row < 0 || row >= listItems.size())
        return;
    if (NotificationsPresenterDelegate* d = liveDelegate())
        d->didSelectNotification(listItems.at(row));
}
