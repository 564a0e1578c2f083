#pragma once

// The ride request screen under the driver search: it cancels the posted offer. Its
// navigation stack receives the live ride map.
class SearchDriverPopupVCDelegate {
public:
    virtual ~SearchDriverPopupVCDelegate() = default;
    virtual void cancelSearch() = 0;
};
