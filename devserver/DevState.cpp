#include "devserver/DevState.h"

#include "devserver/DevCarpoolSearch.h"
#include "devserver/DevPrebook.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimeZone>

namespace {

constexpr int tokenLifetimeSeconds = 14 * 24 * 3600 - 1;

DevUser sampleUser(int id, const QString& name, const QString& phone, const QString& email)
{
    DevUser user;
    user.id = id;
    user.phone = phone;
    user.password = QStringLiteral("123456");
    user.profile = QJsonObject {
        { "Id", id },
        { "Name", name },
        { "Email", email },
        { "PhoneKey", "+966" },
        { "PhoneNumber", phone },
        { "CityId", 1 },
        { "Gender", true },
        { "Enabled", true },
        { "IsDeleted", false },
        { "Verified", true },
        { "EmailVerified", true },
        { "IsSaudi", true },
        { "IsTourismExpert", false },
        { "AcceptOfferTrips", true },
        { "ProfilePhoto", "" },
        { "TotalRate", 4.8 },
        { "TotalCount", 25 },
        { "UserReferralCode", QStringLiteral("TAVRO%1").arg(id) },
        { "ReferralPoints", 40 },
    };
    return user;
}

QByteArray hashed(const QByteArray& salt, const QString& password)
{
    return QCryptographicHash::hash(
        QByteArray(salt + password.toUtf8()), QCryptographicHash::Sha256)
        .toHex();
}

QJsonObject samplePlan(int id, int category, double kmPrice, double minimum, const char* note)
{
    return QJsonObject { { "Id", id }, { "KMPrice", kmPrice }, { "MinimumPay", minimum },
        { "Percentage", 20.0 }, { "VATPercentage", 15.0 }, { "PricingPlan", 1 },
        { "CarCategoryId", category }, { "TransportAuthorityFee", 0.5 },
        { "Note", QString::fromUtf8(note) }, { "CancelationCost", 5.0 } };
}

QJsonObject sampleCategory(int id, const char* name, const char* nameLT, const QJsonObject& plan)
{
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
    const QJsonObject economyPlan = samplePlan(1, 1, 1.8, 10.0, "Economy - day");
    const QJsonObject familyPlan = samplePlan(5, 3, 3.2, 20.0, "Family (7 seats) - day");
    QJsonObject sedanModel = named(12, "Camry", "كامري");
    sedanModel.insert("CarBrandId", 3);
    QJsonObject vanModel = named(31, "H-1", "إتش-1");
    vanModel.insert("CarBrandId", 7);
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
        { "CarCategory", sampleCategory(3, "Family", "عائلية", familyPlan) },
        { "PricingPlan", familyPlan } };
    return { sedan, van };
}

} // namespace

bool DevUser::hasPassword(const QString& candidate) const
{
    if (!passwordHash.isEmpty())
        return hashed(salt, candidate) == passwordHash;
    return !password.isEmpty() && password == candidate;
}

void DevUser::setPassword(const QString& newPassword)
{
    password.clear();
    salt = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    passwordHash = hashed(salt, newPassword);
}

DevState::DevState()
    : trips(QStringLiteral(TAVRO_DEVSERVER_FIXTURES "/trips"))
    , tourism(QStringLiteral(TAVRO_DEVSERVER_FIXTURES "/tourism"))
{
    chat.captainOf = [this](qint64 tripId) {
        const std::optional<QJsonObject> trip = trips.trip(tripId);
        return trip ? DevTrips::captainId(*trip) : 0;
    };
    chat.otherParty = [this](qint64 tripId, qint64 senderId) -> qint64 {
        const std::optional<QJsonObject> trip = trips.trip(tripId);
        if (!trip)
            return 0;
        const qint64 captain = DevTrips::captainId(*trip);
        if (senderId != captain)
            return captain;
        const QJsonArray reservations = trip->value("ReservationForDrivers").toArray();
        return reservations.isEmpty()
            ? 0
            : reservations.first().toObject().value("PassengerId").toInteger();
    };
    reset();
}

void DevState::reset()
{
    seed();
    saveStateFile();
}

void DevState::seed()
{
    registered.clear();
    parcels.clear();
    offerTrips.clear();
    users = {
        sampleUser(1, QStringLiteral("Sara Al-Harbi"), QStringLiteral("501234567"),
            QStringLiteral("sara@example.com")),
        sampleUser(2, QStringLiteral("Fahad Al-Qahtani"), QStringLiteral("551234567"),
            QStringLiteral("fahad@example.com")),
    };
    tokens.clear();
    contacts.clear();
    uploads.clear();
    contactCounter = 0;
    devices.clear();
    notifications.clear();
    notificationCounter = 0;
    deepLinks = { { { 1001, 482913 }, 1 } };
    users[0].profile.insert("ReferralPoints", 1250);
    // The captain publishes carpool trips; Sara may too once she has a car (she has none).
    users[1].profile.insert("HasRideSharingCreationPermission", true);
    users[0].profile.insert("HasRideSharingCreationPermission", true);
    seedLedgers();
    pendingWithdrawals.clear();
    openPayouts.clear();
    checkouts.clear();
    storedCards.clear();
    walletCouponUsers.clear();
    usedChargingCards.clear();
    carPhotos.clear();
    carPhotoCounter = 0;
    trips.reset(today());
    DevPrebook::startTomorrow(trips, 3, QDateTime::currentDateTimeUtc());
    DevCarpoolSearch::seedTomorrow(trips);
    waitingTrips.clear();
    chat.reset();
    captains.reset();
    seedTourism();
    auto sample = [](qint64 id, const char* title, const char* address, const char* description,
                      double lat, double lng) {
        QJsonObject a { { "Id", id }, { "UserId", 1 }, { "IsEnabled", true },
            { "CreationDate", "2026-11-02T09:15:00" }, { "Title", QString::fromUtf8(title) },
            { "Description", QString::fromUtf8(description) }, { "Latitude", lat },
            { "Longitude", lng } };
        if (*address)
            a.insert("Address", QString::fromUtf8(address));
        return a;
    };
    savedAddresses = { { 1,
        { sample(301, "Home", "Building 12, Olaya Street",
              "العليا, الرياض، منطقة الرياض، المملكة العربية السعودية", 24.6950, 46.6850),
            sample(302, "Work", "King Fahd Road, Tower 3",
                "الملك فهد, الرياض، منطقة الرياض، المملكة العربية السعودية", 24.7330, 46.6950),
            sample(303, "Gym", "", "الورود, الرياض، منطقة الرياض، المملكة العربية السعودية",
                24.7250, 46.6780) } } };
    addressCounter = 303;
    userCars = { { 2, sampleCars() } };
    // The sample captain drives his sedan by default.
    users[1].profile.insert("DefultCar", userCars.value(2).first());
}

void DevState::seedTourism()
{
    tourism.reset();
    for (const DevTourism::GuideAccount& account : tourism.guideAccounts()) {
        DevUser guide = sampleUser(account.userId, account.name, account.phone,
            QStringLiteral("guide%1@example.com").arg(account.userId));
        guide.profile.insert("IsTourismExpert", true);
        guide.profile.insert("TourismExpertProfile", account.profile);
        users.append(guide);
    }
}

QJsonArray DevState::cars(int userId) const
{
    return userCars.value(userId);
}

std::optional<QJsonObject> DevState::car(int userId, qint64 carId) const
{
    for (const QJsonValue& car : userCars.value(userId)) {
        if (car.toObject().value(QStringLiteral("Id")).toInteger() == carId)
            return car.toObject();
    }
    return std::nullopt;
}

std::optional<int> DevState::carOwner(qint64 carId) const
{
    for (auto it = userCars.cbegin(); it != userCars.cend(); ++it) {
        if (car(it.key(), carId))
            return it.key();
    }
    return std::nullopt;
}

void DevState::setDefaultCar(int userId, qint64 carId)
{
    QJsonArray& own = userCars[userId];
    for (qsizetype i = 0; i < own.size(); ++i) {
        QJsonObject car = own.at(i).toObject();
        const bool chosen = car.value(QStringLiteral("Id")).toInteger() == carId;
        car.insert(QStringLiteral("IsDefault"), chosen);
        own.replace(i, car);
        if (chosen)
            updateProfile(userId, QJsonObject { { QStringLiteral("DefultCar"), car } });
    }
}

QJsonObject DevState::addCar(int userId, QJsonObject car)
{
    qint64 top = 100;
    for (const QJsonArray& own : std::as_const(userCars)) {
        for (const QJsonValue& c : own)
            top = std::max(top, c.toObject().value(QStringLiteral("Id")).toInteger());
    }
    car.insert(QStringLiteral("Id"), top + 1);
    car.insert(QStringLiteral("UserId"), userId);
    userCars[userId].append(car);
    return car;
}

bool DevState::plateInUse(const QString& plate) const
{
    for (const QJsonArray& own : userCars) {
        for (const QJsonValue& c : own) {
            if (c.toObject().value(QStringLiteral("PlateNumber")).toString() == plate)
                return true;
        }
    }
    return false;
}

void DevState::replaceCar(int userId, const QJsonObject& car)
{
    QJsonArray& own = userCars[userId];
    for (qsizetype i = 0; i < own.size(); ++i) {
        if (own.at(i).toObject().value(QStringLiteral("Id")) != car.value(QStringLiteral("Id")))
            continue;
        own.replace(i, car);
        if (car.value(QStringLiteral("IsDefault")).toBool())
            updateProfile(userId, QJsonObject { { QStringLiteral("DefultCar"), car } });
    }
}

void DevState::removeCar(int userId, qint64 carId)
{
    QJsonArray& own = userCars[userId];
    for (qsizetype i = own.size() - 1; i >= 0; --i) {
        if (own.at(i).toObject().value(QStringLiteral("Id")).toInteger() == carId)
            own.removeAt(i);
    }
    const std::optional<DevUser> owner = user(userId);
    const QJsonValue stored
        = owner ? owner->profile.value(QStringLiteral("DefultCar")) : QJsonValue();
    if (stored.toObject().value(QStringLiteral("Id")).toInteger() == carId && stored.isObject())
        updateProfile(userId, QJsonObject { { QStringLiteral("DefultCar"), QJsonValue::Null } });
}

QList<QJsonObject> DevState::addresses(int userId) const
{
    return savedAddresses.value(userId);
}

std::optional<QJsonObject> DevState::saveAddress(int userId, QJsonObject address)
{
    QList<QJsonObject>& own = savedAddresses[userId];
    const QJsonValue id = address.value("Id");
    address.insert("UserId", userId);
    if (id.isDouble()) {
        for (QJsonObject& known : own) {
            if (known.value("Id") == id) {
                address.insert("CreationDate", known.value("CreationDate"));
                known = address;
                return address;
            }
        }
        return std::nullopt;
    }
    address.insert("Id", ++addressCounter);
    address.insert("CreationDate", "2026-12-31T10:00:00");
    own.append(address);
    return address;
}

std::optional<QJsonObject> DevState::deleteAddress(int userId, qint64 addressId)
{
    QList<QJsonObject>& own = savedAddresses[userId];
    for (int i = 0; i < own.size(); ++i) {
        if (own[i].value("Id").toInteger() == addressId) {
            return own.takeAt(i);
        }
    }
    return std::nullopt;
}

void DevState::addUser(const DevUser& user)
{
    for (DevUser& known : users) {
        if (known.id == user.id) {
            known = user;
            return;
        }
    }
    users.append(user);
}

std::optional<DevUser> DevState::user(int id) const
{
    for (const DevUser& known : users) {
        if (known.id == id)
            return known;
    }
    return std::nullopt;
}

std::optional<DevUser> DevState::userByPhone(const QString& phone) const
{
    for (const DevUser& known : users) {
        if (known.phone == phone)
            return known;
    }
    return std::nullopt;
}

std::optional<DevUser> DevState::userByEmail(const QString& email) const
{
    for (const DevUser& known : users) {
        if (known.profile.value("Email").toString().compare(email, Qt::CaseInsensitive) == 0)
            return known;
    }
    return std::nullopt;
}

std::optional<DevUser> DevState::authenticate(const QString& phone, const QString& password) const
{
    const std::optional<DevUser> found = userByPhone(phone);
    if (!found || !found->hasPassword(password))
        return std::nullopt;
    return found;
}

QString DevState::issueToken(int userId)
{
    // Unguessable, so that a test cannot pass with a made-up token by accident.
    QString token = QStringLiteral("dev-%1-").arg(++tokenCounter);
    for (int i = 0; i < 4; ++i)
        token += QString::number(QRandomGenerator::global()->generate64(), 36);
    tokens.insert(token, userId);
    saveStateFile();
    return token;
}

std::optional<int> DevState::userForToken(const QString& token) const
{
    const auto it = tokens.find(token);
    if (it == tokens.end())
        return std::nullopt;
    return *it;
}

void DevState::revokeTokens(int userId)
{
    tokens.removeIf([userId](const auto& entry) { return entry.value() == userId; });
    saveStateFile();
}

int DevState::addContactMessage(int userId, const QJsonObject& message)
{
    contacts[userId].append(message);
    return ++contactCounter;
}

QList<QJsonObject> DevState::contactMessages(int userId) const
{
    return contacts.value(userId);
}

QString DevState::addUploadedFile(const QString& folder, const QByteArray& bytes)
{
    const QString name = folder + u'/'
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".png");
    uploads.insert(name, bytes);
    return name;
}

std::optional<QByteArray> DevState::uploadedFile(const QString& name) const
{
    const auto it = uploads.find(name);
    return it == uploads.end() ? std::nullopt : std::optional<QByteArray>(*it);
}

void DevState::revokeToken(const QString& token)
{
    tokens.remove(token);
}

void DevState::addDeviceToken(int userId, const QString& token)
{
    QList<QString>& list = devices[userId];
    if (!list.contains(token))
        list.append(token);
}

QList<QString> DevState::deviceTokens(int userId) const
{
    return devices.value(userId);
}

std::optional<int> DevState::deviceOwner(const QString& token) const
{
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (it.value().contains(token))
            return it.key();
    }
    return std::nullopt;
}

void DevState::keepNotification(int userId, const QJsonObject& payload, const QJsonObject& alert)
{
    // Pushes carry their values as text; the list carries numbers.
    const auto number = [&payload](const char* key) -> std::optional<qint64> {
        const QJsonValue value = payload.value(QLatin1String(key));
        bool ok = value.isDouble();
        const qint64 n = value.isString() ? value.toString().toLongLong(&ok) : value.toInteger();
        return ok ? std::optional<qint64>(n) : std::nullopt;
    };
    QJsonObject row {
        { "Id", 100000 + ++notificationCounter },
        { "ReceiverId", userId },
        { "CreationDate",
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) },
        { "Message", alert.value(QStringLiteral("body")).toString() },
        { "MessageLT", alert.value(QStringLiteral("bodyLT")).toString() },
    };
    if (const std::optional<qint64> type = number("NotificationType"))
        row.insert(QStringLiteral("NotificationType"), *type);
    if (const std::optional<qint64> trip = number("TripId"))
        row.insert(QStringLiteral("TripId"), *trip);
    notifications[userId].prepend(row);
}

QList<QJsonObject> DevState::notificationsOf(int userId) const
{
    return notifications.value(userId);
}

QJsonObject DevState::userJson(int userId, const QString& accessToken) const
{
    const std::optional<DevUser> found = user(userId);
    if (!found)
        return {};
    QJsonObject json = found->profile;
    if (!accessToken.isEmpty()) {
        const QDateTime issued = QDateTime::currentDateTimeUtc();
        const QString format = QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'");
        json.insert("Token",
            QJsonArray { QJsonObject {
                { "access_token", accessToken },
                { "token_type", "bearer" },
                { "expires_in", tokenLifetimeSeconds },
                { "userName", found->phone },
                { ".issued", QLocale::c().toString(issued, format) },
                { ".expires", QLocale::c().toString(issued.addSecs(tokenLifetimeSeconds), format) },
            } });
    }
    return json;
}

void DevState::addDeepLinkCode(qint64 tripId, qint64 code, int userId)
{
    deepLinks.insert({ tripId, code }, userId);
}

std::optional<int> DevState::deepLinkUser(qint64 tripId, qint64 code) const
{
    const auto it = deepLinks.find({ tripId, code });
    if (it == deepLinks.end())
        return std::nullopt;
    return *it;
}

int DevState::registerUser(
    const QString& phone, const QString& password, const QJsonObject& profile)
{
    int id = 1;
    for (const DevUser& known : users)
        id = qMax(id, known.id + 1);
    DevUser user;
    user.id = id;
    user.phone = phone;
    user.setPassword(password);
    user.profile = profile;
    user.profile.insert("Id", id);
    if (!user.profile.contains("PhoneNumber"))
        user.profile.insert("PhoneNumber", phone);
    if (!user.profile.contains("PhoneKey"))
        user.profile.insert("PhoneKey", "+966");
    users.append(user);
    registered.append(id);
    saveStateFile();
    return id;
}

void DevState::setPassword(int userId, const QString& password)
{
    for (DevUser& known : users) {
        if (known.id == userId)
            known.setPassword(password);
    }
    saveStateFile();
}

void DevState::updateProfile(int userId, const QJsonObject& changes)
{
    for (DevUser& known : users) {
        if (known.id != userId)
            continue;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            known.profile.insert(it.key(), it.value());
    }
    saveStateFile();
}

void DevState::note(const QByteArray& line) const
{
    if (noteSink)
        noteSink(line);
}

void DevState::setStateFile(const QString& path)
{
    stateFile = path;
    loadStateFile();
}

void DevState::loadStateFile()
{
    QFile file(stateFile);
    if (stateFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& entry : root.value("accounts").toArray()) {
        const QJsonObject account = entry.toObject();
        const int id = account.value("id").toInt();
        const QString phone = account.value("phone").toString();
        if (id <= 0 || phone.isEmpty() || user(id) || userByPhone(phone))
            continue; // a clash with the seed: the seed wins
        DevUser loaded;
        loaded.id = id;
        loaded.phone = phone;
        loaded.salt = account.value("salt").toString().toUtf8();
        loaded.passwordHash = account.value("passwordHash").toString().toUtf8();
        loaded.profile = account.value("profile").toObject();
        users.append(loaded);
        registered.append(id);
    }
    const QJsonObject saved = root.value("tokens").toObject();
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (user(it.value().toInt()))
            tokens.insert(it.key(), it.value().toInt());
    }
    tokenCounter = qMax(tokenCounter, root.value("tokenCounter").toInt());
    // A captain's ride goes on where it was when the server stopped.
    for (const QJsonValue& entry : root.value("runningRides").toArray()) {
        const int captain = entry.toObject().value("captain").toInt();
        const QJsonObject trip = entry.toObject().value("trip").toObject();
        const qint64 tripId = trip.value(QStringLiteral("TripId")).toInteger();
        if (!user(captain) || tripId <= 0 || trips.trip(tripId))
            continue;
        trips.put(trip);
        captains.acceptedTrips.insert(captain, tripId);
        captains.noteTripId(tripId);
    }
    savedRides = runningRides();
}

QDate DevState::today() const
{
    if (pinnedToday.isValid())
        return pinnedToday;
    const QDate configured
        = QDate::fromString(qEnvironmentVariable("TAVRO_DEVSERVER_TODAY"), Qt::ISODate);
    return configured.isValid() ? configured : QDateTime::currentDateTimeUtc().date();
}

QDateTime DevState::now() const
{
    const QDateTime real = QDateTime::currentDateTimeUtc();
    return QDateTime(today(), real.time(), QTimeZone::utc());
}

void DevState::setToday(const QDate& day)
{
    pinnedToday = day;
    trips.reset(today());
    DevPrebook::startTomorrow(trips, 3, QDateTime::currentDateTimeUtc());
    DevCarpoolSearch::seedTomorrow(trips);
}

// Each captain's accepted instant trip while it is pending or started, with its record.
QJsonArray DevState::runningRides() const
{
    QJsonArray rides;
    for (auto it = captains.acceptedTrips.begin(); it != captains.acceptedTrips.end(); ++it) {
        const std::optional<QJsonObject> trip = trips.trip(it.value());
        const qint64 status = trip ? trip->value(QStringLiteral("TripStatusId")).toInteger() : 0;
        if (status == 1 || status == 2)
            rides.append(QJsonObject { { "captain", it.key() }, { "trip", *trip } });
    }
    return rides;
}

void DevState::keepRunningRides()
{
    if (!stateFile.isEmpty() && runningRides() != savedRides)
        saveStateFile();
}

void DevState::saveStateFile()
{
    if (stateFile.isEmpty())
        return;
    savedRides = runningRides();
    QJsonArray accounts;
    for (const int id : registered) {
        if (const std::optional<DevUser> known = user(id)) {
            accounts.append(QJsonObject { { "id", known->id }, { "phone", known->phone },
                { "salt", QString::fromUtf8(known->salt) },
                { "passwordHash", QString::fromUtf8(known->passwordHash) },
                { "profile", known->profile } });
        }
    }
    QJsonObject saved;
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        saved.insert(it.key(), it.value());
    const QJsonObject root {
        { "accounts", accounts },
        { "tokens", saved },
        { "tokenCounter", tokenCounter },
        { "runningRides", savedRides },
    };
    QSaveFile file(stateFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // It holds bearer tokens: the owner's only, whatever an older file allowed.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(root).toJson());
    file.commit();
}
qint64 DevState::addParcelRequest(int userId)
{
    const qint64 id = parcels.size() + 1;
    parcels.append({ id, userId });
    return id;
}

namespace {

// Sample movements are dated back from a fixed day so that every run shows the same list.
QString sampleDate(int daysBack, int minutes)
{
    const QDateTime day(QDate(2026, 12, 20), QTime(8, 0), QTimeZone::utc());
    return day.addDays(-daysBack)
        .addSecs(qint64(minutes) * 60)
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

void DevState::seedLedgers()
{
    ledgers.clear();
    transactionCounter = 0;
    // User 1: four top-ups and a refund against forty trip payments over two months,
    // ending at 120.50 SAR.
    const int topUps[] = { 20000, 10000, 15000, 10000 }; // cents
    const int refund = 3025;
    int paid = 0;
    QList<int> payments;
    for (int i = 0; i < 39; ++i) {
        payments.append(700 + (i * 37) % 600 + (i % 4) * 25);
        paid += payments.last();
    }
    const int total = 20000 + 10000 + 15000 + 10000 + refund;
    payments.append(total - 12050 - paid);
    int payment = 0;
    for (int day = 60, step = 0; step < 45; ++step, day = 60 - (step * 60) / 45) {
        const QString date = sampleDate(day, 30 + step * 7);
        if (step % 11 == 0 && step / 11 < 4) {
            appendTransaction(
                1, topUps[step / 11] / 100.0, QStringLiteral("Wallet top-up"), 1, date);
        } else if (step == 23) {
            appendTransaction(1, refund / 100.0, QStringLiteral("Trip refund"), 3, date);
        } else {
            appendTransaction(
                1, -payments.value(payment++) / 100.0, QStringLiteral("Trip payment"), 2, date);
        }
    }
    // User 2, a captain: earnings less the app's commission.
    const struct {
        double amount;
        const char* reason;
        int type;
    } captain[] = {
        { 85.0, "Trip earnings", 4 },
        { -8.5, "App commission", 5 },
        { 120.0, "Trip earnings", 4 },
        { -12.0, "App commission", 5 },
        { 64.5, "Trip earnings", 4 },
        { -6.45, "App commission", 5 },
    };
    int i = 0;
    for (const auto& row : captain) {
        appendTransaction(
            2, row.amount, QString::fromLatin1(row.reason), row.type, sampleDate(6 - i, 60 * i));
        ++i;
    }
}

QList<QJsonObject> DevState::ledger(int userId) const
{
    return ledgers.value(userId);
}

double DevState::balance(int userId) const
{
    // Summed in whole cents, so that the sample balance is exact.
    qint64 cents = 0;
    for (const QJsonObject& row : ledgers.value(userId))
        cents += qRound64(row.value("Amount").toDouble() * 100);
    return cents / 100.0;
}

QJsonObject DevState::appendTransaction(
    int userId, double amount, const QString& reason, int typeId, const QString& date)
{
    const QString when = date.isEmpty()
        ? QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
        : date;
    const qint64 id = ++transactionCounter;
    const QJsonObject row {
        { "Id", id },
        { "Amount", amount },
        { "TransactionDate", when },
        { "Reason", reason },
        { "Description", reason },
        { "ReferenceNumber", QStringLiteral("TX%1").arg(100000 + id) },
        { "TransactionTypeId", typeId },
        { "UserId", userId },
    };
    ledgers[userId].append(row);
    return row;
}
