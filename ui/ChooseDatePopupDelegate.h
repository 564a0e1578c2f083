/*
 * Receives the date and time confirmed in a date popup.
 */
#pragma once

#include <QDateTime>

class ChooseDatePopupDelegate {
public:
    virtual ~ChooseDatePopupDelegate() = default;
    virtual void didChooseDate(const QDateTime& date) = 0;
};
