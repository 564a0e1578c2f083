/*
 * Registers the handlers with which a caller lists, adds, removes and recategorises his own cars.
 * Handlers that take a car id from the query first go through refuseCar, which either gives the
 * error to return or fills in the id. Adding a car takes two stages: each photo is uploaded and
 * kept with its owner and type, then AddCar names the four photo ids and checks them against that
 * record. Categories and their pricing plans come from one built-in table, and a car stores a copy
 * of its category and plan.
 */
#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The caller's own car named by the query key, or the error reply that refuses it.
std::optional<DevReply> refuseCar(
    const DevState& state, const DevCall& call, const QString& key, qint64& carId)
{
    // An empty result means the caller may go on, and only then is carId fit for use; text that is
    // no number leaves it at 0. The key is a parameter because the routes spell it differently,
    // CarId or carId, and query keys are case-sensitive.
    bool ok = false;
    carId = call.query.queryItemValue(key).toLongLong(&ok);
    if (!ok)
        return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
    const std::optional<int> owner = state.cars.owner(carId);
    if (!owner)
        return DevApi::error(400, 15, QStringLiteral("Car not found"));
    if (*owner != *call.userId)
        return DevApi::error(400, 14, QStringLiteral("This car belongs to another user"));
    return std::nullopt;
}

// Whether a pending or running trip still names the car.
bool carInUse(const DevState& state, qint64 carId)
{
    // Trips in any other status do not hold the car back, so they may go on naming a car that has
    // been deleted.
    for (const QJsonObject& trip : state.trips.all()) {
        const qint64 status = trip.value(QStringLiteral("TripStatusId")).toInteger();
        const QJsonObject car = trip.value(QStringLiteral("TripCar")).toObject();
        if ((status == 1 || status == 2) && car.value(QStringLiteral("CarId")).toInteger() == carId)
            return true;
    }
    return false;
}

// The ride categories the fares are priced in, each with its pricing plan and its picture,
// addressed on the host the caller reached (the app loads pictures by full address only).
QJsonArray categoriesWithPlans(const DevCall& call)
{
    // The address is built from the request's Host header, so a car that stores a category keeps
    // the host name used at that moment.
    const QString files
        = QStringLiteral("http://%1/files/").arg(QString::fromLatin1(call.request.header("Host")));
    // The order of the rows matters: AddCar picks a category by its position, not by its id. The
    // carpool price calculation reads the metadata's plans instead, so a price changed here does
    // not reach it.
    const struct {
        int id;
        const char* name;
        const char* nameLT;
        double kmPrice;
        double minimum;
    } categories[] = {
        { 1, "Economy", "اقتصادي", 1.8, 10.0 },
        { 2, "Family", "عائلي", 2.3, 15.0 },
        { 3, "Luxury", "فاخر", 3.2, 20.0 },
    };
    QJsonArray list;
    for (const auto& c : categories) {
        const QJsonObject plan { { "Id", c.id }, { "KMPrice", c.kmPrice },
            { "MinimumPay", c.minimum }, { "Percentage", 20.0 }, { "VATPercentage", 15.0 },
            { "PricingPlan", 1 }, { "CarCategoryId", c.id }, { "TransportAuthorityFee", 0.5 },
            { "Note", QString(QString::fromUtf8(c.name) + QStringLiteral(" - day")) },
            { "CancelationCost", 5.0 } };
        list.append(
            QJsonObject { { "PricingPlan", plan }, { "Id", c.id }, { "PriorityNumber", c.id },
                { "NameLT", QString::fromUtf8(c.nameLT) }, { "Name", QString::fromUtf8(c.name) },
                { "Image", QString(files + QStringLiteral("categories/%1.png").arg(c.id)) },
                { "OrderNumber", c.id } });
    }
    return list;
}

// A PNG: its signature, then the header chunk (no image library on this server).
bool isPng(const QByteArray& bytes)
{
    // The length 8 is given so that exactly the signature is compared. Bytes 8 to 11 hold the
    // chunk's length and 12 to 15 its type; width and height follow up to byte 23, so a file of 24
    // bytes or fewer has nothing after them.
    return bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) && bytes.size() > 24
        && bytes.mid(12, 4) == "IHDR";
}

bool isWhole(const QJsonValue& value)
{
    // toInteger gives 0 for a number with a fraction, so 2.5 is compared with 0 and fails, while
    // 4.0 equals 4 and passes.
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

// Copies the first match into out and returns its address, which serves as the found flag. Without
// a match the result is null and out keeps its earlier value.
const QJsonObject* findById(const QJsonArray& list, qint64 id, QJsonObject& out)
{
    for (const QJsonValue& v : list) {
        if (v.toObject().value("Id").toInteger() == id) {
            out = v.toObject();
            return &out;
        }
    }
    return nullptr;
}

} // namespace

void addCarsRoutes(DevApi& api)
{
    DevState& state = api.devState();
    api.add("GET", "getAllCars", [&state](DevCall& call) {
        // The seeded cars keep their category's picture as a path on this server.
        const QString host = QString::fromLatin1(call.request.header("Host"));
        QJsonArray cars;
        for (const QJsonValue& value : state.cars.of(*call.userId)) {
            QJsonObject car = value.toObject();
            QJsonObject category = car.value("CarCategory").toObject();
            const QString image = category.value("Image").toString();
            // Only paths on this server get the host put in front. Categories set by AddCar or
            // ChangeCarCategory already hold a full address and pass unchanged. The edit is made
            // on a copy, so the stored car keeps its path and the next request can use another
            // host.
            if (image.startsWith(QLatin1Char('/'))) {
                category.insert("Image", QStringLiteral("http://%1%2").arg(host, image));
                car.insert("CarCategory", category);
            }
            cars.append(car);
        }
        return DevApi::model(cars);
    });
    api.add("GET", "SetThisCarDefault", [&state](DevCall& call) {
        qint64 carId = 0;
        if (std::optional<DevReply> refused
            = refuseCar(state, call, QStringLiteral("CarId"), carId))
            return *refused;
        state.cars.setDefault(*call.userId, carId);
        return DevApi::model(true);
    });
    api.add("GET", "deleteCar", [&state](DevCall& call) {
        qint64 carId = 0;
        if (std::optional<DevReply> refused
            = refuseCar(state, call, QStringLiteral("carId"), carId))
            return *refused;
        // Ownership has been settled by now, so a caller learns about active trips only for his
        // own car.
        if (carInUse(state, carId))
            return DevApi::error(400, 22, QStringLiteral("The car has active trips"));
        state.cars.remove(*call.userId, carId);
        return DevApi::model(carId);
    });

    api.add("GET", "GetCarCategoriesWithPriority",
        [](DevCall& call) { return DevApi::model(categoriesWithPlans(call)); });
    api.add("GET", "ChangeCarCategory", [&state](DevCall& call) {
        qint64 carId = 0;
        if (std::optional<DevReply> refused
            = refuseCar(state, call, QStringLiteral("CarId"), carId))
            return *refused;
        bool ok = false;
        const qint64 categoryId = call.query.queryItemValue("CarCategoryId").toLongLong(&ok);
        QJsonObject category;
        // Without a match the category stays empty, which the test below treats as invalid input,
        // just like an id that is not a number.
        for (const QJsonValue& candidate : categoriesWithPlans(call)) {
            if (candidate.toObject().value("Id").toInteger() == categoryId)
                category = candidate.toObject();
        }
        if (!ok || category.isEmpty())
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // The dereference relies on refuseCar having found this car under this caller, so it must
        // stay after that check.
        QJsonObject car = *state.cars.car(*call.userId, carId);
        car.insert("CarCategory", category);
        // The plan is held twice, inside the category and at the top level of the car, and both
        // must change together.
        car.insert("PricingPlan", category.value("PricingPlan"));
        state.cars.replace(*call.userId, car);
        return DevApi::model(car);
    });

    // A car photo of the caller's: the Base64 PNG (line breaks ignored), kept and served.
    api.add("POST", "AddCarPhoto", [&state](DevCall& call) {
        const QJsonValue type = call.body.value("ImageType");
        const QJsonValue image = call.body.value("Image");
        if (!isWhole(type) || type.toInteger() < 1 || type.toInteger() > 4 || !image.isString())
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        QByteArray text = image.toString().toLatin1();
        // The strict decoding below gives up at any character outside the Base64 alphabet, line
        // breaks included, so they are removed first.
        text.replace("\r", "").replace("\n", "");
        // A decoding error gives an empty array, which isPng then refuses, so bad Base64 and a
        // wrong file type share one reply.
        const QByteArray bytes
            = QByteArray::fromBase64(text, QByteArray::AbortOnBase64DecodingErrors);
        if (!isPng(bytes))
            return DevApi::error(400, 12, QStringLiteral("Invalid image"));
        const QString name = state.inbox.addUpload(QStringLiteral("cars"), bytes);
        const QString path = QStringLiteral("http://%1/files/%2")
                                 .arg(QString::fromLatin1(call.request.header("Host")), name);
        // The counter is raised before the offset is added, so a counter at 0 gives the photo id
        // 501.
        const qint64 id = ++state.cars.photoCounter + 500;
        // The owner and the type are kept with the path because AddCar checks both before it
        // accepts the id.
        state.cars.photos.insert(id, DevCars::Photo { *call.userId, type.toInteger(), path });
        return DevApi::model(
            QJsonObject { { "Id", id }, { "Path", path }, { "PhotoType", type.toInteger() } });
    });

    // A new car: the nine keys, the caller's four photos (licence, car, insurance, paper)
    // and a plate no car has yet. Stored unverified and not the default.
    api.add("POST", "AddCar", [&state, &api](DevCall& call) {
        const QJsonObject& body = call.body;
        const auto invalid = [] {
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        };
        for (const char* key : { "CarColorId", "SeatCount", "CarTypeId", "CarModelId" }) {
            if (!isWhole(body.value(QString::fromLatin1(key))))
                return invalid();
        }
        for (const char* key : { "ProductionYear", "vehicleSequenceNumber", "PlateNumber" }) {
            if (!body.value(QString::fromLatin1(key)).isString())
                return invalid();
        }
        // All nine keys are tested by name, so a size of exactly 9 means that the body holds no
        // other key.
        if (!body.value("IsDefault").isBool() || !body.value("CarPhotoIds").isArray()
            || body.size() != 9)
            return invalid();
        const QJsonArray ids = body.value("CarPhotoIds").toArray();
        // The photo type expected at each place in CarPhotoIds. As the four types differ, one
        // photo cannot fill two places, and a photo of type 2 in the second place is refused
        // because type 4 belongs there.
        const qint64 order[] = { 1, 4, 2, 3 };
        if (ids.size() != 4)
            return invalid();
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            const auto photo = state.cars.photos.constFind(ids.at(i).toInteger());
            if (!isWhole(ids.at(i)) || photo == state.cars.photos.constEnd()
                || photo->userId != *call.userId || photo->type != order[i])
                return invalid();
            // paths keeps the order of the ids, and the car built below reads it by index:
            // licence, car, insurance, paper.
            paths.append(photo->path);
        }
        const QString plate = body.value("PlateNumber").toString();
        if (plate.isEmpty() || body.value("SeatCount").toInteger() < 1)
            return invalid();
        if (state.cars.plateInUse(plate))
            return DevApi::error(400, 111, QStringLiteral("The plate is already registered"));

        // If the fixture is missing, meta stays empty, no model can be found and the request is
        // refused as invalid.
        QJsonObject meta;
        if (const std::optional<QByteArray> fixture = api.fixture(QStringLiteral("getCarMetaData")))
            meta = QJsonDocument::fromJson(*fixture).object().value("model").toObject();
        QJsonObject model;
        // Models are nested under their brands, so each brand is searched until one has the id;
        // model stays empty if none does.
        for (const QJsonValue& brand : meta.value("carBrands").toArray()) {
            if (findById(brand.toObject().value("CarModels").toArray(),
                    body.value("CarModelId").toInteger(), model))
                break;
        }
        QJsonObject type;
        QJsonObject colour;
        // The lookups in this condition also fill type and colour, so both are set whenever the
        // code gets past it.
        if (model.isEmpty()
            || !findById(
                meta.value("carTypes").toArray(), body.value("CarTypeId").toInteger(), type)
            || !findById(
                meta.value("carColors").toArray(), body.value("CarColorId").toInteger(), colour))
            return invalid();
        // The category by the seats: up to four economy, up to seven family, else luxury.
        const qint64 seats = body.value("SeatCount").toInteger();
        const QJsonArray categories = categoriesWithPlans(call);
        // By position in the table, 4 seats give index 0, 5 to 7 give index 1 and 8 or more give
        // index 2.
        const QJsonObject category = categories.at(seats <= 4 ? 0 : seats <= 7 ? 1 : 2).toObject();
        // The model, colour and type are stored as full objects next to their ids, so a car can be
        // shown without another look at the metadata.
        QJsonObject car { { "CarModelId", model.value("Id") }, { "CarModel", model },
            { "CarColorId", colour.value("Id") }, { "CarColor", colour },
            { "CarTypeId", type.value("Id") }, { "CarType", type }, { "PlateNumber", plate },
            { "ProductionYear", body.value("ProductionYear") }, { "SeatCount", seats },
            { "Verified", false }, { "IsDefault", false }, { "LicencePhoto", paths.at(0) },
            { "CarPhoto", paths.at(1) }, { "InsurancePhoto", paths.at(2) },
            { "CarPaperPhoto", paths.at(3) }, { "CarCategory", category },
            { "PricingPlan", category.value("PricingPlan") } };
        // The answer is what add returns rather than the local object, which has no Id of its own.
        return DevApi::model(state.cars.add(*call.userId, car));
    });
}
