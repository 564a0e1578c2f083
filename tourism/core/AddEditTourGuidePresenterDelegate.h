#pragma once

#include "tourism/core/AreaModel.h"

#include <QList>

// The guide application form as its presenter sees it.
class AddEditTourGuidePresenterDelegate {
public:
    virtual ~AddEditTourGuidePresenterDelegate() = default;
    virtual void showAreasPicker(const QList<AreaModel>& areas) = 0;
    virtual void showLanguagesPicker(const QList<AreaModel>& languages) = 0;
    // The application went through; the stored user is the returned one.
    virtual void applicationSent() = 0;
};
