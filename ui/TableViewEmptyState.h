#pragma once

#include "net/CustomAPIError.h"
#include "net/ErrorType.h"

#include <QColor>
#include <optional>

class QAbstractItemView;

// Empty and error backgrounds of a table list (a QTableView, or any item view used
// as a one-column table). Separators are the table's grid where it has one. Every
// operation but reloadOnMainQueue runs on the main thread.
class TableViewEmptyState {
public:
    static constexpr int backgroundTag = 111;

    // The end of a load: the screen's own empty kind stands in for a plain
    // NoDataFound; content removes the background. Ends a running refresh, reloads.
    static void finishReload(QAbstractItemView* table, const std::optional<ErrorType>& error,
        ErrorType emptyType, int itemCount, bool showsSeparators);
    // Installs the background of kind and turns the separators off.
    static void showErrorBackground(QAbstractItemView* table, ErrorType kind);

    // The failed-request background, tagged 111: nothing removes it and turns the
    // separators off, an error shows it in the app's background colour; then
    // reloadOnMainQueue.
    static void setEmptyView(QAbstractItemView* table, const std::optional<CustomAPIError>& error);
    // Replaces any tagged background with the one of error; separators off.
    static void showEmptyState(
        QAbstractItemView* table, CustomAPIError error, const QColor& backgroundColor);

    // Queued on the main thread: ends a running refresh, then reloads.
    static void reloadOnMainQueue(QAbstractItemView* table);

    static void setShowsSeparators(QAbstractItemView* table, bool shows);
};
