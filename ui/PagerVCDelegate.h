#pragma once

// Told the index of the page the user has just swiped to.
class PagerVCDelegate {
public:
    virtual ~PagerVCDelegate() = default;
    virtual void pageDidChange(int index) = 0;
};
