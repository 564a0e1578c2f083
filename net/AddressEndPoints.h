#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The user's saved addresses.
class AddressEndPoints final : public RouteCase {
public:
    enum class Case { addOrUpdateUserAddress, deleteUserAddress, getUserAddresses };

    static AddressEndPoints addOrUpdateUserAddress(const Parameters& params);
    static AddressEndPoints deleteUserAddress(qint64 addressId);
    static AddressEndPoints getUserAddresses();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    AddressEndPoints(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
