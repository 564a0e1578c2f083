/*
 * Chooses what stands behind a list after a load and then refreshes the list. One path works from
 * an ErrorType and an item count, the other from an optional CustomAPIError whose view carries a
 * tag. Both end in endRefreshingAndReload, directly or queued on the main thread.
 */
#include "ui/CollectionViewEmptyState.h"

#include "platform/Dispatch.h"
#include "platform/uikit/ViewTag.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/ErrorBackgroundView.h"
#include "ui/ListBackground.h"
#include "ui/RefreshControl.h"

#include <QAbstractItemView>
#include <QPointer>

void CollectionViewEmptyState::finishReload(QAbstractItemView* collection,
    const std::optional<ErrorType>& error, ErrorType emptyType, int itemCount)
{
    if (!collection)
        return;
    // An error is tested before the count, so it shows even when the list has items. NoDataFound
    // and a load with no error and 0 items both give emptyType.
    if (error && *error == ErrorType::NoDataFound)
        showErrorBackground(collection, emptyType);
    else if (error)
        showErrorBackground(collection, *error);
    else if (itemCount != 0)
        ListBackground::setBackgroundView(collection, nullptr);
    else
        showErrorBackground(collection, emptyType);
    endRefreshingAndReload(collection);
}

void CollectionViewEmptyState::reloadOnMain(QAbstractItemView* collection,
    const std::optional<ErrorType>& error, ErrorType emptyType, int itemCount)
{
    // The list may be destroyed before the queued call runs; the QPointer is then null and the
    // call does nothing.
    QPointer<QAbstractItemView> list(collection);
    Dispatch::main(
        [list, error, emptyType, itemCount] {
            if (list)
                finishReload(list, error, emptyType, itemCount);
        },
        collection);
}

QWidget* CollectionViewEmptyState::errorBackground(ErrorType kind)
{
    return new ErrorBackgroundView(kind);
}

void CollectionViewEmptyState::showErrorBackground(QAbstractItemView* collection, ErrorType kind)
{
    if (collection)
        ListBackground::setBackgroundView(collection, errorBackground(kind));
}

void CollectionViewEmptyState::removeTaggedBackground(QAbstractScrollArea* list, int tag)
{
    if (QWidget* tagged = viewWithTag(ListBackground::backgroundView(list), tag)) {
        // When the tagged view is the background itself it is removed through ListBackground,
        // which set it; a tagged view found inside another background is deleted alone.
        if (tagged == ListBackground::backgroundView(list))
            ListBackground::setBackgroundView(list, nullptr);
        else
            delete tagged;
    }
}

void CollectionViewEmptyState::setEmptyView(
    QAbstractScrollArea* collection, const std::optional<CustomAPIError>& error)
{
    if (!collection)
        return;
    if (!error) {
        removeTaggedBackground(collection, backgroundTag);
        // Clears an untagged background too, such as one left by showErrorBackground.
        ListBackground::setBackgroundView(collection, nullptr);
    } else {
        showEmptyView(collection, *error, AppColors::background());
    }
    reloadDataOnMain(collection);
}

void CollectionViewEmptyState::showEmptyView(
    QAbstractScrollArea* collection, CustomAPIError error, const QColor& backgroundColor)
{
    if (!collection)
        return;
    // The old tagged view goes first, so two never share the tag.
    removeTaggedBackground(collection, backgroundTag);
    auto* container = new ApiErrorBackgroundView(error, backgroundColor);
    setViewTag(container, backgroundTag);
    ListBackground::setBackgroundView(collection, container);
}

// The list must not be null here; the callers in this class check it first.
void CollectionViewEmptyState::endRefreshingAndReload(QAbstractScrollArea* list)
{
    if (RefreshControl* refresh = RefreshControl::of(list); refresh && refresh->isRefreshing())
        refresh->endRefreshing();
    if (auto* items = qobject_cast<QAbstractItemView*>(list))
        items->doItemsLayout();
    list->viewport()->update();
}

void CollectionViewEmptyState::reloadDataOnMain(QAbstractScrollArea* collection)
{
    QPointer<QAbstractScrollArea> list(collection);
    Dispatch::main(
        [list] {
            if (list)
                endRefreshingAndReload(list);
        },
        collection);
}
