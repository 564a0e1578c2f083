/*
 * Answers permission requests from a stored answer, posted to the main queue, so the status
 * changes when that task runs.
 */
#include "platform/TrackingPermission.h"

#include "platform/Dispatch.h"
#include "platform/PlatformCalls.h"

TrackingPermission& TrackingPermission::shared()
{
    static TrackingPermission instance;
    return instance;
}

void TrackingPermission::requestAuthorization(std::function<void(Status)> handler)
{
    ++requests;
    PlatformCalls::record(QStringLiteral("TrackingPermission.request"));
    Dispatch::main([this, handler = std::move(handler)] {
        // The first real answer sticks: after denied, a changed userAnswer has no effect until
        // reset().
        if (current == Status::notDetermined)
            current = userAnswer;
        if (handler)
            handler(current);
    });
}

void TrackingPermission::reset()
{
    current = Status::notDetermined;
    userAnswer = Status::denied;
    requests = 0;
}
