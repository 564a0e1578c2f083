#pragma once

// The two buttons of a prebooked trip's screen.
class PrebookingTripDetailsView {
public:
    virtual ~PrebookingTripDetailsView() = default;
    virtual void setTripDetailsButtonHidden(bool hidden) = 0;
    virtual void setCancelButtonHidden(bool hidden) = 0;
};
