// The app's screen makers, installed once before the first test as the program does
// at start, so that the shell builds the real screens.
#include "app/InstallScreens.h"

#include <gtest/gtest.h>

namespace {
struct InstallScreensEnvironment : ::testing::Environment {
    void SetUp() override { installScreens(); }
};

[[maybe_unused]] ::testing::Environment* const environment
    = ::testing::AddGlobalTestEnvironment(new InstallScreensEnvironment);
} // namespace
