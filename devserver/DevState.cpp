/*
 * Ties the separate stores together: seeds them in a fixed order, supplies the server's day and
 * clock, and saves part of the state to a file. Account changes trigger a save through a callback,
 * while running rides are compared with the last saved copy and written only when they differ.
 * Loading lays the saved accounts and rides over a state that is already seeded, so the
 * constructor's seed has to come first.
 */
#include "devserver/DevState.h"

#include "devserver/DevCarpoolSearch.h"
#include "devserver/DevPrebook.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimeZone>

DevState::DevState()
    : trips(QStringLiteral(TAVRO_DEVSERVER_FIXTURES "/trips"))
    , tourism(QStringLiteral(TAVRO_DEVSERVER_FIXTURES "/tourism"))
{
    // These callbacks capture this object's address, so it must stay in place while the stores can
    // call them.
    accounts.changed = [this] { saveStateFile(); };
    chat.captainOf = [this](qint64 tripId) {
        const std::optional<QJsonObject> trip = trips.trip(tripId);
        return trip ? DevTrips::captainId(*trip) : 0;
    };
    // A message from the captain goes to the passenger of the first reservation; one from anybody
    // else goes to the captain. 0 means there is nobody: no such trip, or no reservation yet.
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

// With a state file set, this also overwrites its saved accounts and rides with the seed. The
// pinned day, the file path and the installed callbacks stay.
void DevState::reset()
{
    seed();
    saveStateFile();
}

void DevState::seed()
{
    // The seed writes no state file on its way: reset() writes it once, whole.
    const std::function<void()> keep = std::exchange(accounts.changed, nullptr);
    // Accounts come first because later steps build on them: seedTourism() adds the guides as
    // users, and the captain's default car is taken from the freshly reset cars, which must hold
    // at least one for user 2.
    accounts.reset();
    tripRequests.reset();
    inbox.reset();
    notifications.reset();
    wallet.reset();
    cars.reset();
    seedTrips();
    chat.reset();
    captains.reset();
    seedTourism();
    addresses.reset();
    // The sample captain drives his sedan by default.
    accounts.updateProfile(2, QJsonObject { { "DefultCar", cars.of(2).first() } });
    accounts.changed = keep;
}

void DevState::seedTrips()
{
    // The reset must precede the two calls below, which add tomorrow's trips to the same store.
    trips.reset(today());
    DevPrebook::startTomorrow(trips, 3, QDateTime::currentDateTimeUtc());
    DevCarpoolSearch::seedTomorrow(trips);
}

void DevState::seedTourism()
{
    tourism.reset();
    for (const DevTourism::GuideAccount& account : tourism.guideAccounts()) {
        DevUser guide = DevUser::sample(account.userId, account.name, account.phone,
            QStringLiteral("guide%1@example.com").arg(account.userId));
        guide.profile.insert("IsTourismExpert", true);
        guide.profile.insert("TourismExpertProfile", account.profile);
        accounts.addUser(guide);
    }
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
    // A missing file leaves the seed untouched. Content that doesn't parse becomes an empty
    // object, so there are no rides to restore.
    if (stateFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    accounts.restore(root);
    // A captain's ride goes on where it was when the server stopped.
    for (const QJsonValue& entry : root.value("runningRides").toArray()) {
        const int captain = entry.toObject().value("captain").toInt();
        const QJsonObject trip = entry.toObject().value("trip").toObject();
        const qint64 tripId = trip.value(QStringLiteral("TripId")).toInteger();
        // Accounts are restored above so that a registered captain is found here. A trip id
        // already in the store is skipped, so a saved ride never replaces a seeded trip.
        if (!accounts.user(captain) || tripId <= 0 || trips.trip(tripId))
            continue;
        trips.put(trip);
        captains.acceptedTrips.insert(captain, tripId);
        captains.noteTripId(tripId);
    }
    // Sets the baseline for keepRunningRides(), so that loading alone doesn't cause a write.
    savedRides = runningRides();
}

QDate DevState::today() const
{
    if (pinnedToday.isValid())
        return pinnedToday;
    const QDate configured
        = QDate::fromString(qEnvironmentVariable("TAVRO_DEVSERVER_TODAY"), Qt::ISODate);
    // An unset or malformed variable parses to an invalid date and falls through to the real UTC
    // day.
    return configured.isValid() ? configured : QDateTime::currentDateTimeUtc().date();
}

QDateTime DevState::now() const
{
    const QDateTime real = QDateTime::currentDateTimeUtc();
    // At 14:05 UTC this is 14:05 on the pinned day. When real midnight passes, a pinned clock goes
    // back to 00:00 of the same day.
    return QDateTime(today(), real.time(), QTimeZone::utc());
}

void DevState::setToday(const QDate& day)
{
    pinnedToday = day;
    seedTrips();
}

// Each captain's accepted instant trip while it is pending or started, with its record.
QJsonArray DevState::runningRides() const
{
    QJsonArray rides;
    for (auto it = captains.acceptedTrips.begin(); it != captains.acceptedTrips.end(); ++it) {
        const std::optional<QJsonObject> trip = trips.trip(it.value());
        // An accepted id whose trip is no longer in the store counts as status 0 and is left out.
        const qint64 status = trip ? trip->value(QStringLiteral("TripStatusId")).toInteger() : 0;
        if (status == 1 || status == 2)
            rides.append(QJsonObject { { "captain", it.key() }, { "trip", *trip } });
    }
    return rides;
}

void DevState::keepRunningRides()
{
    // The comparison covers whole trip records, so a change from status 1 to 2 or a finished ride
    // both cause a write. Without a file the rides aren't even collected.
    if (!stateFile.isEmpty() && runningRides() != savedRides)
        saveStateFile();
}

void DevState::saveStateFile()
{
    if (stateFile.isEmpty())
        return;
    savedRides = runningRides();
    QJsonObject root = accounts.kept();
    root.insert("runningRides", savedRides);
    // QSaveFile writes to a temporary file and replaces the real one only on commit(), so an
    // interrupted save leaves the previous file whole.
    QSaveFile file(stateFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // It holds bearer tokens: the owner's only, whatever an older file allowed.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(root).toJson());
    file.commit();
}
