#pragma once

#include "app/core/LoaderErrorDelegate.h"

// The preferences screen as its presenter sees it.
class PreferenceView : public LoaderErrorDelegate {
public:
    virtual void didUpdatePreferences() = 0;
};
