#pragma once

// Which corners a RoundedView rounds.
enum class ViewType { Top, Bottom, All };

// 0 Top, 1 Bottom, anything else All.
constexpr ViewType viewTypeForCornerStyle(int style)
{
    return style == 0 ? ViewType::Top : style == 1 ? ViewType::Bottom : ViewType::All;
}
