#pragma once

#include "ui/CustomApiErrorDelegate.h"
#include "ui/Emptyable.h"
#include "ui/LoaderErrorDelegate.h"

// The category grid as its presenter sees it.
class EditCarCategoryPresenterDelegate : public LoaderErrorDelegate,
                                         public CustomApiErrorDelegate,
                                         public Emptyable {
public:
    // The categories changed; the grid shows them again.
    virtual void reloadCategories() = 0;
};
