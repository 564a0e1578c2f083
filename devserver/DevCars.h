#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

class DevAccounts;

// The captains' cars, as "getAllCars" answers them, and the car photos uploaded for them.
// The default car is also the owner's profile "DefultCar", which every change keeps in step.
class DevCars {
public:
    explicit DevCars(DevAccounts& accounts);

    // Back to captain Fahad's two cars (his sedan the default) and no photos.
    void reset();

    // The user's cars (empty for a user without any).
    QJsonArray of(int userId) const;
    // One of the user's cars by id.
    std::optional<QJsonObject> car(int userId, qint64 carId) const;
    // Whose car carId is, if anyone's.
    std::optional<int> owner(qint64 carId) const;
    // Appends a new car of the user's under a fresh id; the stored car.
    QJsonObject add(int userId, QJsonObject car);
    // Makes the user's car the only default, in the list and as the profile's "DefultCar".
    void setDefault(int userId, qint64 carId);
    // Removes the user's car, and the profile's "DefultCar" when it was that car.
    void remove(int userId, qint64 carId);
    // Replaces the user's car with the same "Id" (and the profile's "DefultCar" when it is
    // the default).
    void replace(int userId, const QJsonObject& car);
    // Whether any user's car carries the plate.
    bool plateInUse(const QString& plate) const;

    // Car photos uploaded through "AddCarPhoto", by their id.
    struct Photo {
        int userId = 0;
        qint64 type = 0; // 1 licence, 2 insurance, 3 paper, 4 car
        QString path;
    };
    QHash<qint64, Photo> photos;
    qint64 photoCounter = 0;

private:
    DevAccounts& accounts;
    QHash<int, QJsonArray> userCars;
};
