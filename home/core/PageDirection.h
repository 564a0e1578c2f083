#pragma once

// The way a host's pages turn when a strip picks a tab: forward when the new index is
// greater than the previous one, reverse otherwise.
enum class PageDirection { forward, reverse };

inline PageDirection pageDirection(int previous, int index)
{
    return index > previous ? PageDirection::forward : PageDirection::reverse;
}
