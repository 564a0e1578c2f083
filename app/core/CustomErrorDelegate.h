#pragma once

#include "net/ErrorType.h"

// A list screen told that its list failed or is empty with that kind; it answers on
// the main thread with its list's finishReload, that kind as the error and no items.
class CustomErrorDelegate {
public:
    virtual ~CustomErrorDelegate() = default;
    virtual void showError(ErrorType error) = 0;
};
