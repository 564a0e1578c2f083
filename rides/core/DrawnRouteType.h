#pragma once

// Which route of a live ride is on the map: none yet, the captain's way to the pickup
// point (pending), or his way to the destination (started).
enum class DrawnRouteType { none, pending, started };
