// The account screens' makers and the request layer's hooks, installed once as the
// program does at start, so that the shell's login root is the real login screen.
#include "app/SessionEnd.h"
#include "auth/AuthScreens.h"

#include <gtest/gtest.h>

namespace {
struct AuthScreensEnvironment : ::testing::Environment {
    void SetUp() override
    {
        AuthScreens::install();
        // The account checks' messages are looked up through the request layer's hooks.
        SessionEnd::installNetHooks();
    }
};

[[maybe_unused]] ::testing::Environment* const environment
    = ::testing::AddGlobalTestEnvironment(new AuthScreensEnvironment);
} // namespace
