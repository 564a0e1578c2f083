/*
 * Holds one count for the whole process, which moves between 0 and 1: at 0 run asks for a key
 * refresh, at 1 it clears the count and ends the session.
 */
#include "net/InvalidKeyStep.h"

#include "net/NetHooks.h"

namespace {
int invalidKeyCount = 0;
} // namespace

void InvalidKeyStep::run()
{
    if (invalidKeyCount <= 0) {
        invalidKeyCount += 1;
        NetHooks::runRefreshRequestKey();
        return;
    }
    invalidKeyCount = 0;
    NetHooks::runSessionTimeout();
}

void InvalidKeyStep::reset()
{
    invalidKeyCount = 0;
}

int InvalidKeyStep::count()
{
    return invalidKeyCount;
}
