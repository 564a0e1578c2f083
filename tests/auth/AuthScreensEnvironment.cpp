// The account screens' makers, installed once as the program does at start, so that
// the shell's login root is the real login screen.
#include "auth/AuthScreens.h"

#include <gtest/gtest.h>

namespace {
struct AuthScreensEnvironment : ::testing::Environment {
    void SetUp() override { AuthScreens::install(); }
};

[[maybe_unused]] ::testing::Environment* const environment
    = ::testing::AddGlobalTestEnvironment(new AuthScreensEnvironment);
} // namespace
