#pragma once

#include "net/CustomAPIError.h"
#include "net/ErrorType.h"

#include <QColor>
#include <optional>

class QAbstractItemView;
class QAbstractScrollArea;
class QWidget;

// Empty and error backgrounds of a collection list (a QListView in icon mode, any item
// view, or a scroll area whose viewport holds widgets of its own: a reload then only
// repaints). Every operation but the two "OnMain" ones runs on the main thread.
class CollectionViewEmptyState {
public:
    static constexpr int backgroundTag = 112;

    // The end of a load: the screen's own empty kind stands in for a plain
    // NoDataFound; content removes the background. Ends a running refresh, reloads.
    static void finishReload(QAbstractItemView* collection, const std::optional<ErrorType>& error,
        ErrorType emptyType, int itemCount);
    // finishReload queued on the main thread; callable from any thread.
    static void reloadOnMain(QAbstractItemView* collection, const std::optional<ErrorType>& error,
        ErrorType emptyType, int itemCount);
    static void showErrorBackground(QAbstractItemView* collection, ErrorType kind);

    // The failed-request background, tagged 112: nothing removes it, an error shows
    // it in the app's background colour; then reloadDataOnMain.
    static void setEmptyView(
        QAbstractScrollArea* collection, const std::optional<CustomAPIError>& error);
    // Replaces any tagged background with the one of error.
    static void showEmptyView(
        QAbstractScrollArea* collection, CustomAPIError error, const QColor& backgroundColor);

    // Queued on the main thread: ends a running refresh, then reloads.
    static void reloadDataOnMain(QAbstractScrollArea* collection);

    // Shared by the table twin.
    static void removeTaggedBackground(QAbstractScrollArea* list, int tag);
    static void endRefreshingAndReload(QAbstractScrollArea* list);
    static QWidget* errorBackground(ErrorType kind);
};
