#pragma once

#include <QString>

// The captain's price entry as the presenter fills it.
class DriverAddPrebookingOfferView {
public:
    virtual ~DriverAddPrebookingOfferView() = default;
    virtual void setAddOfferViewHidden(bool hidden) = 0;
    virtual void setAddOfferHint(const QString& hint) = 0;
};
