#pragma once

#include "net/CustomAPIError.h"

// A list screen told that its list's request failed; it answers with its list's
// showEmptyState in the app's background colour, then reloadOnMainQueue.
class CustomApiErrorDelegate {
public:
    virtual ~CustomApiErrorDelegate() = default;
    virtual void showApiError(const CustomAPIError& error) = 0;
};
