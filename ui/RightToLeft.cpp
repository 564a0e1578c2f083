/*
 * Forwards to the platform layer's direction check and stores nothing itself.
 */
#include "ui/RightToLeft.h"

#include "platform/uikit/ViewTag.h"

bool isRightToLeftLayout()
{
    return isRightToLeft();
}
