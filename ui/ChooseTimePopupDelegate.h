#pragma once

#include <QDateTime>

// Only the time of day of the value is meant.
class ChooseTimePopupDelegate {
public:
    virtual ~ChooseTimePopupDelegate() = default;
    virtual void didChooseTime(const QDateTime& time) = 0;
};
