#pragma once

// Receives the place chosen in the location chooser.
class ChooseLocationPopupDelegate {
public:
    virtual ~ChooseLocationPopupDelegate() = default;
    virtual void didChooseLocation() = 0;
};
