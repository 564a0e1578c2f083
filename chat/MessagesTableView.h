#pragma once

#include "ui/PagedTableView.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <functional>

class QVBoxLayout;
class SendingMessageTableViewCell;

// The chat's message list: one row widget per message, row 0 (the newest) at the
// bottom. Offsets are measured from that end, and they are kept when rows arrive at
// either end, so the view stays on what it showed.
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
    void place(int row, SendingMessageTableViewCell* cell);
    void reportVisible();

    QWidget* content;
    QVBoxLayout* column;
    QList<SendingMessageTableViewCell*> cells; // index = row
    QPointer<QWidget> footer;
    QSet<const SendingMessageTableViewCell*> shown;
    int keptOffset = 0;
    bool restoring = false;
};
