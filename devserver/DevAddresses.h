#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <optional>

// Saved addresses (AddressModel JSON), by user; user 1 starts with three.
class DevAddresses {
public:
    void reset();

    QList<QJsonObject> of(int userId) const;
    // Stores a new address (fresh "Id") or replaces the user's own one with that id;
    // nothing for an id of another user's or an unknown address.
    std::optional<QJsonObject> save(int userId, QJsonObject address);
    std::optional<QJsonObject> remove(int userId, qint64 addressId);

private:
    QHash<int, QList<QJsonObject>> saved;
    qint64 counter = 0;
};
