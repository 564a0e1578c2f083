#pragma once

// Told the index of the tapped tab.
class CustomSegmentedControlDelegate {
public:
    virtual ~CustomSegmentedControlDelegate() = default;
    virtual void segmentDidChange(int index) = 0;
};
