#pragma once

#include "platform/UserDefaults.h"

#include <memory>

// Installs a fresh UserDefaults in its own temp folder as the standard one for the
// lifetime of the object.
class TestDefaults {
public:
    TestDefaults();
    ~TestDefaults();
    UserDefaults& operator*() const { return *defaults; }
    UserDefaults* operator->() const { return defaults.get(); }

private:
    std::shared_ptr<UserDefaults> defaults;
};
