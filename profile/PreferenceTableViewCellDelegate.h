#pragma once

class PreferenceTableViewCell;

// Told when a preference row's switch changes.
class PreferenceTableViewCellDelegate {
public:
    virtual ~PreferenceTableViewCellDelegate() = default;
    virtual void preferenceCell(PreferenceTableViewCell* cell, bool didChange) = 0;
};
