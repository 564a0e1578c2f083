// The account screens' makers and the shell's network hooks (texts of messages in the
// current language), installed once as the program does at start, so that the shell's
// login root is the real login screen and every case runs alone as in a row.
#include "app/Helper.h"
#include "auth/AuthScreens.h"

#include <gtest/gtest.h>

namespace {
struct AuthScreensEnvironment : ::testing::Environment {
    void SetUp() override
    {
        AuthScreens::install();
        Helper::installNetHooks();
    }
};

[[maybe_unused]] ::testing::Environment* const environment
    = ::testing::AddGlobalTestEnvironment(new AuthScreensEnvironment);
} // namespace
