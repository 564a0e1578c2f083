#pragma once

#include <functional>

// Waits for a condition by running the event loop without sleeping between rounds, so
// that what is timed is the work, not the wait's own naps.
namespace BenchWait {
bool until(const std::function<bool()>& condition, int timeoutMs = 5000);
}
