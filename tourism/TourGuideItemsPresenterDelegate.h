#pragma once

// The areas or the languages page of the guide's profile as its presenter sees it.
class TourGuideItemsPresenterDelegate {
public:
    virtual ~TourGuideItemsPresenterDelegate() = default;
    // The page shows its list again; count is the length of that list.
    virtual void reloadItems(int count) = 0;
};
