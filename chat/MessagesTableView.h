#pragma once

#include "ui/PagedTableView.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <functional>

class SendingMessageTableViewCell;

// The chat's message list: one row widget per message, row 0 (the newest) at the
// bottom. Offsets are measured from that end, and they are kept when rows arrive at
// either end, so the view stays on what it showed. The rows are placed by the table
// itself, each at its own height: rows arriving at the newest end move none of the rows
// before them, so a poll into a long chat costs what it costs in a short one.
class MessagesTableView : public QScrollArea, public PagedTableView {
    Q_OBJECT
public:
    explicit MessagesTableView(QWidget* parent = nullptr);

    // The data: the row count and the cell of a row (made anew, owned by the table).
    std::function<int()> numberOfRows;
    std::function<SendingMessageTableViewCell*(int row)> cellForRow;
    // Refreshes a kept row for its row number (neighbours changed); without it the row
    // is made anew.
    std::function<void(SendingMessageTableViewCell* cell, int row)> reconfigure;
    // A row came inside the viewport.
    std::function<void(SendingMessageTableViewCell* cell, int row)> willDisplay;

    void reloadData();
    void insertRows(int first, int count);
    // Refreshes the rows from the data source.
    void reloadRows(const QList<int>& rows);
    // Makes the row's cell anew from the data source.
    void replaceRow(int row);
    int rowCount() const { return int(cells.size()); }
    SendingMessageTableViewCell* cellAt(int row) const;
    // The cell when it is inside the viewport, else nullptr.
    SendingMessageTableViewCell* visibleCell(int row) const;
    int rowOf(const SendingMessageTableViewCell* cell) const;

    // How far the view is from the newest end.
    int contentOffset() const;
    void setContentOffset(int fromNewestEnd);
    void scrollToNewest();

    bool isLastRowVisible() const override;
    void setFooterView(QWidget* footer) override;
    QWidget* footerView() const override { return footer; }

Q_SIGNALS:
    void scrolled();
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The row's height at the viewport's width.
    int heightOf(QWidget* view) const;
    // Places the footer and the rows from the oldest down to row `to` (the rest keep
    // their places); every row when the rows fill less than the viewport.
    void layoutRows(int to = 0);
    // Measures the rows that asked for a new layout, and places them anew when one
    // changed its height.
    void relayoutChanged();
    void scheduleRelayout();
    // Takes a row's cell into the content.
    void adopt(SendingMessageTableViewCell* cell);
    // The rows whose cells lie inside the viewport: first (newest) to last; empty when
    // last < first.
    std::pair<int, int> rowsInView() const;
    void reportVisible();

    QWidget* content;
    QList<SendingMessageTableViewCell*> cells; // index = row
    QList<int> heights; // index = row, as placed
    int rowsHeight = 0; // the sum of heights
    int footerHeight = 0;
    int placedShift = -1; // the space above the rows as they were placed
    int placedWidth = -1;
    QSet<const QObject*> changed; // rows (or the footer) that asked for a new layout
    bool relayoutPending = false;
    QPointer<QWidget> footer;
    QSet<const SendingMessageTableViewCell*> shown;
    int keptOffset = 0;
    bool restoring = false;
};
