/*
 * Passes its own store to setStandard and, at the end, nullptr: an earlier standard is not put
 * back.
 */
#include "tests/support/TestDefaults.h"

#include "tests/support/TestEnvironment.h"

TestDefaults::TestDefaults()
    : defaults(std::make_shared<UserDefaults>(
        TestEnvironment::freshDir(QStringLiteral("defaults")) + QStringLiteral("/defaults.ini")))
{
    UserDefaults::setStandard(defaults);
}

TestDefaults::~TestDefaults()
{
    UserDefaults::setStandard(nullptr);
}
