/*
 * Decides what stands behind a table's rows after a load: nothing when there is content, otherwise
 * an empty or error view. finishReload works from an ErrorType and an item count. setEmptyView
 * works from a failed request's CustomAPIError, and the view it installs carries a tag by which a
 * later call can remove it. Both set the separators along with the background and then leave the
 * reload to CollectionViewEmptyState.
 */
#include "ui/TableViewEmptyState.h"

#include "platform/uikit/ViewTag.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/CollectionViewEmptyState.h"
#include "ui/ListBackground.h"

#include <QAbstractItemView>
#include <QTableView>

void TableViewEmptyState::setShowsSeparators(QAbstractItemView* table, bool shows)
{
    // The cast gives null for a null table as well as for a view without a grid, so both are left
    // as they are.
    if (auto* grid = qobject_cast<QTableView*>(table))
        grid->setShowGrid(shows);
}

void TableViewEmptyState::finishReload(QAbstractItemView* table,
    const std::optional<ErrorType>& error, ErrorType emptyType, int itemCount, bool showsSeparators)
{
    if (!table)
        return;
    // An error wins over the item count: with NoDataFound and 5 items the table still gets the
    // emptyType background.
    if (error && *error == ErrorType::NoDataFound) {
        showErrorBackground(table, emptyType);
    } else if (error) {
        showErrorBackground(table, *error);
    } else if (itemCount != 0) {
        ListBackground::setBackgroundView(table, nullptr);
        setShowsSeparators(table, showsSeparators);
    } else {
        showErrorBackground(table, emptyType);
    }
    CollectionViewEmptyState::endRefreshingAndReload(table);
}

void TableViewEmptyState::showErrorBackground(QAbstractItemView* table, ErrorType kind)
{
    if (!table)
        return;
    setShowsSeparators(table, false);
    ListBackground::setBackgroundView(table, CollectionViewEmptyState::errorBackground(kind));
}

void TableViewEmptyState::setEmptyView(
    QAbstractItemView* table, const std::optional<CustomAPIError>& error)
{
    if (!table)
        return;
    if (!error) {
        CollectionViewEmptyState::removeTaggedBackground(table, backgroundTag);
        ListBackground::setBackgroundView(table, nullptr);
        // The separators go off here even without an error; finishReload with items and
        // showsSeparators set turns them on again.
        setShowsSeparators(table, false);
    } else {
        showEmptyState(table, *error, AppColors::background());
    }
    reloadOnMainQueue(table);
}

void TableViewEmptyState::showEmptyState(
    QAbstractItemView* table, CustomAPIError error, const QColor& backgroundColor)
{
    if (!table)
        return;
    // The old tagged view goes first, so repeated errors do not leave several views with the same
    // tag.
    CollectionViewEmptyState::removeTaggedBackground(table, backgroundTag);
    auto* container = new ApiErrorBackgroundView(error, backgroundColor);
    setViewTag(container, backgroundTag);
    setShowsSeparators(table, false);
    ListBackground::setBackgroundView(table, container);
}

void TableViewEmptyState::reloadOnMainQueue(QAbstractItemView* table)
{
    CollectionViewEmptyState::reloadDataOnMain(table);
}
