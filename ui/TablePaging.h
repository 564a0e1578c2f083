#pragma once

class PagedTableView;

// The paging indicator at the end of a list.
class TablePaging {
public:
    static constexpr int footerHeight = 80;
    // A large spinning indicator in the system pink, 80 high, as the footer, when the
    // list's last row is visible; otherwise nothing.
    static void showPagingLoaderIfAtEnd(PagedTableView& table);
    // Ends a running refresh and removes the footer indicator.
    static void endRefreshingAndPaging(PagedTableView& table);
};
