#pragma once

class QWidget;

// A list whose end can carry a footer view: what the paging loader needs of it.
class PagedTableView {
public:
    virtual ~PagedTableView() = default;
    // The last (oldest) row is inside the viewport.
    virtual bool isLastRowVisible() const = 0;
    // Takes ownership; nullptr removes (and deletes) the current one.
    virtual void setFooterView(QWidget* footer) = 0;
    virtual QWidget* footerView() const = 0;
    // Ends a running pull-to-refresh, where the list has one.
    virtual void endRefreshing() { }
};
