#pragma once

#include "app/core/CustomErrorDelegate.h"

#include <QString>

// The programmes tab as its presenter sees it.
class TourismProgramPresenterDelegate : public CustomErrorDelegate {
public:
    virtual void reloadPrograms(int count) = 0;
    virtual void openProgramURL(const QString& address) = 0;
};
