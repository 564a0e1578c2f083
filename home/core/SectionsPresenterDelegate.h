#pragma once

// The strip as its presenter sees it.
class SectionsPresenterDelegate {
public:
    virtual ~SectionsPresenterDelegate() = default;
    virtual void reloadSections() = 0;
    virtual void didSelectSection(int index) = 0;
};
