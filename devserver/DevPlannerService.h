#pragma once

#include "devserver/DevServer.h"

#include <optional>

// The stand-in for the AI trip planner's two pages, "planner" and "planner/trip": a small
// HTML page greeting the user named in the request's headers, with links between the two
// pages and one mail link. Without an "Api-Key" authorization it answers 401.
class DevPlannerService {
public:
    // name is the path below "/__services/"; nothing when it is not a planner page.
    static std::optional<DevReply> answer(const DevRequest& request, const QString& name);
};
