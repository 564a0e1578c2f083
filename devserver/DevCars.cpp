/*
 * Holds each user's cars as a JSON array and copies the default car into the owner's profile
 * through DevAccounts. Because the profile has a copy and not a reference, setDefault, replace and
 * remove first change the list and then write the profile where the default is concerned. Reset
 * and add touch only the list. Car ids are chosen across all users, which is what lets a car's
 * owner be found from its id alone.
 */
#include "devserver/DevCars.h"

#include "devserver/DevAccounts.h"

namespace {

QJsonObject samplePlan(int id, int category, double kmPrice, double minimum, const char* note)
{
    return QJsonObject { { "Id", id }, { "KMPrice", kmPrice }, { "MinimumPay", minimum },
        { "Percentage", 20.0 }, { "VATPercentage", 15.0 }, { "PricingPlan", 1 },
        { "CarCategoryId", category }, { "TransportAuthorityFee", 0.5 },
        { "Note", QString::fromUtf8(note) }, { "CancelationCost", 5.0 } };
}

QJsonObject sampleCategory(int id, const char* name, const char* nameLT, const QJsonObject& plan)
{
    // The one id also serves as priority, order number and image file name.
    return QJsonObject { { "PricingPlan", plan }, { "Id", id }, { "PriorityNumber", id },
        { "NameLT", QString::fromUtf8(nameLT) }, { "Name", QString::fromUtf8(name) },
        { "Image", QStringLiteral("/files/categories/%1.png").arg(id) }, { "OrderNumber", id } };
}

QJsonObject named(int id, const char* name, const char* nameLT, const char* nameKey = "Name")
{
    return QJsonObject { { "Id", id }, { QString::fromLatin1(nameKey), QString::fromUtf8(name) },
        { "NameLT", QString::fromUtf8(nameLT) } };
}

// Captain Fahad's two cars: the sedan first (his default), then the van.
QJsonArray sampleCars()
{
    // Each plan goes into its car twice, inside the category and as the car's own PricingPlan, so
    // both copies come from one object.
    const QJsonObject economyPlan = samplePlan(1, 1, 1.8, 10.0, "Economy - day");
    const QJsonObject familyPlan = samplePlan(5, 3, 3.2, 20.0, "Family (7 seats) - day");
    QJsonObject sedanModel = named(12, "Camry", "كامري");
    sedanModel.insert("CarBrandId", 3);
    QJsonObject vanModel = named(31, "H-1", "إتش-1");
    vanModel.insert("CarBrandId", 7);
    // The ids beside the nested model, colour and type repeat the ids inside them and must match.
    const QJsonObject sedan { { "Id", 21 }, { "UserId", 2 }, { "CarModelId", 12 },
        { "CarModel", sedanModel }, { "CarColorId", 2 }, { "CarColor", named(2, "White", "أبيض") },
        { "CarTypeId", 1 }, { "CarType", named(1, "Sedan", "سيدان") },
        { "PlateNumber", "ABJ 4821" }, { "ProductionYear", "2021" }, { "SeatCount", 4 },
        { "Verified", true }, { "IsDefault", true }, { "CarPhoto", "/files/cars/21.jpg" },
        { "CarCategory", sampleCategory(1, "Economy", "اقتصادي", economyPlan) },
        { "PricingPlan", economyPlan } };
    const QJsonObject van { { "Id", 22 }, { "UserId", 2 }, { "CarModelId", 31 },
        { "CarModel", vanModel }, { "CarColorId", 5 }, { "CarColor", named(5, "Silver", "فضي") },
        { "CarTypeId", 3 }, { "CarType", named(3, "Van", "فان") }, { "PlateNumber", "RSD 7730" },
        { "ProductionYear", "2019" }, { "SeatCount", 7 }, { "Verified", true },
        { "IsDefault", false }, { "CarPhoto", "/files/cars/22.jpg" },
        { "CarCategory", sampleCategory(3, "Family", "عائلي", familyPlan) },
        { "PricingPlan", familyPlan } };
    return { sedan, van };
}

} // namespace

DevCars::DevCars(DevAccounts& accounts)
    : accounts(accounts)
{
}

void DevCars::reset()
{
    photos.clear();
    photoCounter = 0;
    // This replaces the whole table, so cars added for other users go as well.
    userCars = { { 2, sampleCars() } };
}

QJsonArray DevCars::of(int userId) const
{
    return userCars.value(userId);
}

std::optional<QJsonObject> DevCars::car(int userId, qint64 carId) const
{
    for (const QJsonValue& car : userCars.value(userId)) {
        if (car.toObject().value(QStringLiteral("Id")).toInteger() == carId)
            return car.toObject();
    }
    return std::nullopt;
}

std::optional<int> DevCars::owner(qint64 carId) const
{
    // No two users share a car id, so the order of the hash does not matter.
    for (auto it = userCars.cbegin(); it != userCars.cend(); ++it) {
        if (car(it.key(), carId))
            return it.key();
    }
    return std::nullopt;
}

void DevCars::setDefault(int userId, qint64 carId)
{
    // The index operator creates an empty list for a user without cars. carId should be one of the
    // user's own, since the loop clears the flag on every car that does not match.
    QJsonArray& own = userCars[userId];
    for (qsizetype i = 0; i < own.size(); ++i) {
        QJsonObject car = own.at(i).toObject();
        const bool chosen = car.value(QStringLiteral("Id")).toInteger() == carId;
        car.insert(QStringLiteral("IsDefault"), chosen);
        own.replace(i, car);
        // The profile gets the car after its flag is set, so that copy also says it is the
        // default.
        if (chosen)
            accounts.updateProfile(userId, QJsonObject { { QStringLiteral("DefultCar"), car } });
    }
}

QJsonObject DevCars::add(int userId, QJsonObject car)
{
    // New ids start at 101, above the sample cars 21 and 22. The search covers all users' cars, so
    // a new id cannot clash with another captain's.
    qint64 top = 100;
    for (const QJsonArray& own : std::as_const(userCars)) {
        for (const QJsonValue& c : own)
            top = std::max(top, c.toObject().value(QStringLiteral("Id")).toInteger());
    }
    // An Id or UserId already in the given car is overwritten.
    car.insert(QStringLiteral("Id"), top + 1);
    car.insert(QStringLiteral("UserId"), userId);
    userCars[userId].append(car);
    return car;
}

bool DevCars::plateInUse(const QString& plate) const
{
    for (const QJsonArray& own : userCars) {
        for (const QJsonValue& c : own) {
            // Plates are compared exactly: a difference in case or spacing makes another plate.
            if (c.toObject().value(QStringLiteral("PlateNumber")).toString() == plate)
                return true;
        }
    }
    return false;
}

void DevCars::replace(int userId, const QJsonObject& car)
{
    QJsonArray& own = userCars[userId];
    for (qsizetype i = 0; i < own.size(); ++i) {
        // The ids are compared as JSON values, so the text "21" does not match the number 21. A
        // car with an unknown id changes nothing and is not added.
        if (own.at(i).toObject().value(QStringLiteral("Id")) != car.value(QStringLiteral("Id")))
            continue;
        own.replace(i, car);
        if (car.value(QStringLiteral("IsDefault")).toBool())
            accounts.updateProfile(userId, QJsonObject { { QStringLiteral("DefultCar"), car } });
    }
}

void DevCars::remove(int userId, qint64 carId)
{
    QJsonArray& own = userCars[userId];
    // Going backwards keeps the indexes still to be visited right after a removal.
    for (qsizetype i = own.size() - 1; i >= 0; --i) {
        if (own.at(i).toObject().value(QStringLiteral("Id")).toInteger() == carId)
            own.removeAt(i);
    }
    const std::optional<DevUser> known = accounts.user(userId);
    const QJsonValue stored
        = known ? known->profile.value(QStringLiteral("DefultCar")) : QJsonValue();
    // A missing or null DefultCar also reads as id 0, so the object check keeps a carId of 0 from
    // matching it. When the default car goes, the profile is set to null and no other car takes
    // its place.
    if (stored.toObject().value(QStringLiteral("Id")).toInteger() == carId && stored.isObject())
        accounts.updateProfile(
            userId, QJsonObject { { QStringLiteral("DefultCar"), QJsonValue::Null } });
}
