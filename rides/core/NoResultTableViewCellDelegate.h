#pragma once

// The offer waiting popup that hosts the no-result row: it passes the row's refresh on.
class NoResultTableViewCellDelegate {
public:
    virtual ~NoResultTableViewCellDelegate() = default;
    virtual void noResultCellDidTapRefresh() = 0;
};
