#pragma once

#include <QString>
#include <optional>

// A payment the gateway took: settled at once (synchronous), or waiting for the
// shopper to confirm it outside the app (asynchronous, ended by the return link).
struct CheckoutTransaction {
    enum class Type { synchronous, asynchronous, unknown };
    Type type = Type::unknown;
    QString checkoutId;
    std::optional<QString> resourcePath;
};
