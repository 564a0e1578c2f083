/*
 * Keeps the saved addresses of each user as JSON objects. reset() installs the samples and the id
 * counter together, and save() either edits an entry or appends one with the next id. Each call
 * works inside the list of the given user, so an id from another user's list counts as unknown.
 */
#include "devserver/DevAddresses.h"

void DevAddresses::reset()
{
    auto sample = [](qint64 id, const char* title, const char* address, const char* description,
                      double lat, double lng) {
        QJsonObject a { { "Id", id }, { "UserId", 1 }, { "IsEnabled", true },
            { "CreationDate", "2026-11-02T09:15:00" }, { "Title", QString::fromUtf8(title) },
            { "Description", QString::fromUtf8(description) }, { "Latitude", lat },
            { "Longitude", lng } };
        // An empty address leaves the key out altogether, as with the third sample, so clients
        // also meet a record without "Address".
        if (*address)
            a.insert("Address", QString::fromUtf8(address));
        return a;
    };
    saved = { { 1,
        { sample(301, "Home", "Building 12, Olaya Street",
              "العليا, الرياض، منطقة الرياض، المملكة العربية السعودية", 24.6950, 46.6850),
            sample(302, "Work", "King Fahd Road, Tower 3",
                "الملك فهد, الرياض، منطقة الرياض، المملكة العربية السعودية", 24.7330, 46.6950),
            sample(303, "Gym", "", "الورود, الرياض، منطقة الرياض، المملكة العربية السعودية",
                24.7250, 46.6780) } } };
    // Has to match the highest sample id, since save() increments before use: the first new
    // address gets 304.
    counter = 303;
}

QList<QJsonObject> DevAddresses::of(int userId) const
{
    return saved.value(userId);
}

std::optional<QJsonObject> DevAddresses::save(int userId, QJsonObject address)
{
    QList<QJsonObject>& own = saved[userId];
    const QJsonValue id = address.value("Id");
    // The owner comes from the argument, whatever the incoming object says.
    address.insert("UserId", userId);
    // A numeric "Id" means an edit; a missing or null one means a new address. An edit that finds
    // nothing stops below instead of being added.
    if (id.isDouble()) {
        for (QJsonObject& known : own) {
            if (known.value("Id") == id) {
                // Carried over because the next line replaces the entry whole: any other field
                // missing from the new object is lost.
                address.insert("CreationDate", known.value("CreationDate"));
                known = address;
                return address;
            }
        }
        return std::nullopt;
    }
    address.insert("Id", ++counter);
    address.insert("CreationDate", "2026-12-31T10:00:00");
    own.append(address);
    return address;
}

std::optional<QJsonObject> DevAddresses::remove(int userId, qint64 addressId)
{
    QList<QJsonObject>& own = saved[userId];
    for (int i = 0; i < own.size(); ++i) {
        if (own[i].value("Id").toInteger() == addressId) {
            // Removing inside the loop shifts the later entries, which does no harm because the
            // method returns at once.
            return own.takeAt(i);
        }
    }
    return std::nullopt;
}
