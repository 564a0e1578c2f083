/*
 * Stores the badge number and emits numberChanged() only when it differs, though every call is
 * recorded.
 */
#include "platform/Badge.h"

#include "platform/PlatformCalls.h"

Badge& Badge::shared()
{
    static Badge instance;
    return instance;
}

void Badge::setNumber(int number)
{
    PlatformCalls::record(QStringLiteral("Badge.set=%1").arg(number));
    if (value == number)
        return;
    value = number;
    Q_EMIT numberChanged(number);
}
