#pragma once

// The preferences screen as its presenter sees it.
class PreferenceView {
public:
    virtual void didUpdatePreferences() = 0;
};
