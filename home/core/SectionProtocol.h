#pragma once

#include <QString>

// Anything shown as a chip of the top section strip.
class SectionProtocol {
public:
    virtual ~SectionProtocol() = default;
    // A localization key (a text that is no key shows as it is).
    virtual QString title() const = 0;
    virtual int typeId() const = 0;
};
