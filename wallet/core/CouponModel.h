#pragma once

#include <QString>
#include <optional>

// A coupon the server has validated.
struct CouponModel {
    std::optional<QString> coupon;
    std::optional<double> value;
    std::optional<bool> isPercentage;
};
