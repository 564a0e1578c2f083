/*
 * Checks how the car records are read from JSON, written back, compared, hashed and named for
 * display. Small tables feed literal bodies to each record's decoder and state whether it must
 * accept them. The strict records refuse a whole body for one mistyped field, while the mapped
 * ones drop just that field. Further tests send records through their own JSON and back, and
 * switch the application's layout direction to see which language a name comes from. The last test
 * reads the same car inside user and trip records.
 */
#include "auth/core/UserModel.h"
#include "cars/core/CarCategory.h"
#include "cars/core/CarCategoryModel.h"
#include "cars/core/CarImageModel.h"
#include "cars/core/CarMetaDataModel.h"
#include "cars/core/CarPhotos.h"
#include "cars/core/CarsModel.h"
#include "tests/support/QtPrinters.h"
#include "trips/core/TripDetailsModel.h"
#include "trips/core/TripModel.h"

#include "net/JsonReader.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Parses a literal that must hold an object. Malformed text or a bare array would give an empty
// object, which many of these decoders accept, so lists are parsed separately where they are
// needed.
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// Sorts the keys, so a comparison depends on which keys are present and not on their order.
QStringList keys(const QJsonObject& o)
{
    QStringList k = o.keys();
    k.sort();
    return k;
}

// Sets the layout direction for one block, as the display names depend on it. The destructor puts
// left-to-right back rather than the former value, so nesting two of these would not restore the
// outer one.
struct Direction {
    explicit Direction(Qt::LayoutDirection d) { qApp->setLayoutDirection(d); }
    ~Direction() { qApp->setLayoutDirection(Qt::LeftToRight); }
};

// A car with its nested records filled in. The key PricingPlan occurs at three levels: as an
// object in the car, as an object in the category, and as a number inside the category's plan. A
// round trip has to keep them apart.
const char* fullCar
    = R"({"Id": 21, "UserId": 2, "PlateNumber": "ABJ 4821", "ProductionYear": "2021",
    "SeatCount": 4, "Verified": true, "IsDefault": true, "CarModelId": 12, "CarTypeId": 1,
    "CarColorId": 2, "CarPhoto": "p", "CarPaperPhoto": "pp", "InsurancePhoto": "i", "LicencePhoto": "l",
    "CarModel": {"Id": 12, "CarBrandId": 3, "Name": "Camry", "NameLT": "كامري"},
    "CarColor": {"Id": 2, "Name": "White", "NameLT": "أبيض"},
    "CarType": {"Id": 1, "Name": "Sedan", "NameLT": "سيدان"},
    "CarCategory": {"Id": 1, "Name": "Economy", "NameLT": "اقتصادي", "PriorityNumber": 1,
        "OrderNumber": 1, "Image": "c", "Latitude": 24.7, "Longitude": 46.6,
        "DistanceInMetersToDistination": 1200.5, "DurationInSecondsToDistination": 300,
        "PricingPlan": {"Id": 1, "KMPrice": 1.8, "PricingPlan": 1, "Note": "day"}},
    "PricingPlan": {"Id": 1, "KMPrice": 1.8, "Note": "day"}})";

} // namespace

// Absent and null fields are accepted at any of the places tried here, whereas a wrong type
// refuses the car, however deeply it is nested.
TEST(CarsModel, DecodeTable)
{
    struct Case {
        const char* name;
        const char* body;
        bool decodes;
    };
    const QList<Case> cases {
        { "empty", "{}", true },
        { "nulls everywhere", R"({"Id": null, "CarModel": null, "PricingPlan": null})", true },
        { "full", fullCar, true },
        { "production year as a number", R"({"ProductionYear": 2021})", false },
        { "id as a text", R"({"Id": "21"})", false },
        { "bad nested colour", R"({"CarColor": {"Id": "2"}})", false },
        { "category plan as a number", R"({"CarCategory": {"PricingPlan": 3}})", false },
        { "flag as a number", R"({"Verified": 1})", false },
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message; without it the line number would be the same
        // for every row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CarsModel::fromJson(json(c.body)).has_value(), c.decodes);
    }
    // Key names are matched by exact case: of the three ids given, only the one under "Id" is
    // read, so the result is 3 and not 4 or 5.
    const CarsModel flags = *CarsModel::fromJson(json(R"({"Id": 3, "carId": 4, "id": 5})"));
    EXPECT_EQ(flags.id, 3);
    // An absent flag stays absent and does not turn into false, so callers can tell "not said"
    // from "no".
    EXPECT_FALSE(flags.isDefault.has_value());
    EXPECT_FALSE(flags.verified.has_value());
    EXPECT_FALSE(CarsModel::fromJson(json(R"({"carId": 4})"))->id.has_value());
    // One bad car fails the whole list.
    EXPECT_FALSE(
        decodeList<CarsModel>(QJsonDocument::fromJson(R"([{"Id": 1}, {"Id": "2"}])").array()));
}

// Writing is the mirror of reading: a field that was never set leaves no key, and what was read
// comes back equal.
TEST(CarsModel, EncodesPresentKeysAndRoundTrips)
{
    CarsModel small;
    small.id = 7;
    small.plateNumber = QStringLiteral("X 1");
    EXPECT_EQ(keys(small.toJson()), (QStringList { "Id", "PlateNumber" }));

    const CarsModel car = *CarsModel::fromJson(json(fullCar));
    // Comparing whole records covers the nested ones too, because equality looks into them, as the
    // next test shows.
    EXPECT_EQ(CarsModel::fromJson(car.toJson()), car);
    EXPECT_EQ(car.toJson()
                  .value("CarCategory")
                  .toObject()
                  .value("PricingPlan")
                  .toObject()
                  .value("PricingPlan"),
        QJsonValue(1));

    CarCategoryModel category;
    category.id = 2;
    PricingPlanModel plan;
    plan.kMPrice = 1.5;
    category.pricingPlan = plan;
    const QJsonObject written = category.toJson();
    EXPECT_EQ(keys(written), (QStringList { "Id", "PricingPlan" }));
    // The same rule holds one level down: the plan has just its price set, so the price is its
    // single key.
    EXPECT_EQ(keys(written.value("PricingPlan").toObject()), QStringList { "KMPrice" });

    CarTypes type;
    type.nameEN = QStringLiteral("Van");
    // The English name travels under the plain key "Name".
    EXPECT_EQ(type.toJson(), (QJsonObject { { "Name", "Van" } }));

    CarImageModel image
        = *CarImageModel::fromJson(json(R"({"Id": 1, "CarId": 2, "Path": "/p", "PhotoType": 3})"));
    // The path is checked after a second decoding, so both the reading and the writing of it are
    // covered.
    EXPECT_EQ(CarImageModel::fromJson(image.toJson())->path, QStringLiteral("/p"));
    EXPECT_FALSE(CarImageModel::fromJson(json(R"({"PhotoType": "3"})")));
}

// Equality and hash have to agree, since equal records with different hashes would be lost in a
// hash container.
TEST(CarsModel, EqualityAndHashing)
{
    const CarsModel car = *CarsModel::fromJson(json(fullCar));
    CarsModel otherNote = car;
    // Only a note two levels down is changed, and the copy must leave the original car untouched
    // for the comparison to work.
    otherNote.carCategory->pricingPlan->note = QStringLiteral("night");
    EXPECT_NE(otherNote, car);
    // Unequal records may share a hash in general. This holds for the values chosen here and shows
    // that the nested note takes part in the hash.
    EXPECT_NE(qHash(otherNote), qHash(car));

    // Canonically equivalent texts: "é" composed and decomposed.
    CarsModel composed = car;
    // The composed text has four code units and the decomposed one five, so a plain string
    // comparison would call them different. The record treats them as equal, and its hash must
    // therefore do the same.
    composed.plateNumber = QString::fromUtf8("caf\u00e9");
    CarsModel decomposed = car;
    decomposed.plateNumber = QString::fromUtf8("cafe\u0301");
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(qHash(composed), qHash(decomposed));

    // A presence mark: an absent field differs from an empty one.
    CarColors absent;
    CarColors empty;
    // The name is now present but holds an empty string, while in the other record it is not there
    // at all.
    empty.name = QString();
    EXPECT_NE(absent, empty);
    EXPECT_NE(qHash(absent), qHash(empty));

    // The two models differ in their brand alone, which is enough to make them unequal.
    CarModels a = *CarModels::fromJson(json(R"({"Id": 1, "Name": "M", "CarBrandId": 1})"));
    CarModels b = *CarModels::fromJson(json(R"({"Id": 1, "Name": "M", "CarBrandId": 2})"));
    EXPECT_NE(a, b);
    EXPECT_EQ(*CarTypes::fromJson(json(R"({"Name": "T"})")),
        *CarTypes::fromJson(json(R"({"Name": "T"})")));
    EXPECT_EQ(CarCategoryModel {}, CarCategoryModel {});
    EXPECT_EQ(qHash(CarCategoryModel {}), qHash(CarCategoryModel {}));
}

// Names follow the layout direction: "Name" for left-to-right and "NameLT" for right-to-left, with
// no falling back from one to the other.
TEST(CarsModel, NamesByLayout)
{
    const CarsModel car = *CarsModel::fromJson(json(fullCar));
    EXPECT_EQ(car.pickerName(), QStringLiteral("Camry"));
    // The title is the model, a space, the colour, " - " and the plate.
    EXPECT_EQ(car.displayTitle(), QStringLiteral("Camry White - ABJ 4821"));
    EXPECT_EQ(car.pickerId(), 21);
    CarsModel bare;
    bare.plateNumber = QStringLiteral("P");
    // Missing parts become empty texts but the separators stay: nothing, a space, nothing, then "
    // - P", which gives two leading spaces.
    EXPECT_EQ(bare.displayTitle(), QStringLiteral("  - P"));
    {
        // From here to the end of the block the application is laid out right-to-left.
        Direction rtl(Qt::RightToLeft);
        EXPECT_EQ(car.pickerName(), QString::fromUtf8("كامري"));
        EXPECT_EQ(car.carCategory->displayName(), QString::fromUtf8("اقتصادي"));
        const CarsModel englishOnly
            = *CarsModel::fromJson(json(R"({"CarModel": {"Name": "Camry"}})"));
        // The English name is there but is not used in its place, so the picker shows an empty
        // text.
        EXPECT_EQ(englishOnly.pickerName(), QString());
        const CarColors colour = *CarColors::fromJson(json(R"({"Name": "Red"})"));
        EXPECT_EQ(colour.displayName(), QString());
    }
    // The block has ended and left-to-right is back, so the same colour that was nameless above
    // shows its English name.
    EXPECT_EQ(
        CarColors::fromJson(json(R"({"Name": "Red"})"))->displayName(), QStringLiteral("Red"));
    EXPECT_EQ(CarTypes::fromJson(json(R"({"Name": "Van", "NameLT": "فان"})"))->displayName(),
        QStringLiteral("Van"));
}

// The metadata is decoded as strictly as a car: one bad entry in one list refuses all of it.
TEST(CarMetaDataModel, DecodeTable)
{
    struct Case {
        const char* name;
        const char* body;
        bool decodes;
    };
    // The first two rows are used again by index below, so new rows belong at the end.
    const QList<Case> cases {
        { "colours only", R"({"carColors": [{"Id": 1, "Name": "Red"}]})", true },
        { "brands with models",
            R"({"carBrands": [{"Id": 1, "Name": "Toyota", "CarModels": [{"Id": 2, "CarBrandId": 1}]}]})",
            true },
        { "a type id as a text", R"({"carTypes": [{"Id": "3"}]})", false },
        { "one bad colour", R"({"carColors": [{"Id": 1}, {"Name": 5}]})", false },
        { "an object for a list", R"({"carTypes": {"Id": 1}})", false },
        { "a bad nested model", R"({"carBrands": [{"CarModels": [{"Id": true}]}]})", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CarMetaDataModel::fromJson(json(c.body)).has_value(), c.decodes);
    }
    const CarMetaDataModel colours = *CarMetaDataModel::fromJson(json(cases[0].body));
    // A list that was not sent is absent, not empty, so the two can be told apart.
    EXPECT_FALSE(colours.carTypes.has_value());
    EXPECT_FALSE(colours.carBrands.has_value());
    EXPECT_EQ(colours.carColors->size(), 1);
    // Keys that differ in case are ignored rather than refused: the decoding succeeds, but the
    // types and the colour's name are absent.
    const CarMetaDataModel wrongCase = *CarMetaDataModel::fromJson(
        json(R"({"CarTypes": [{"Id": 1}], "carColors": [{"name": "x"}]})"));
    EXPECT_FALSE(wrongCase.carTypes.has_value());
    EXPECT_FALSE(wrongCase.carColors->constFirst().name.has_value());
    const CarMetaDataModel brands = *CarMetaDataModel::fromJson(json(cases[1].body));
    // Models nested in a brand survive being written and read again.
    EXPECT_EQ(
        CarMetaDataModel::fromJson(brands.toJson())->carBrands->constFirst().carModels->size(), 1);
}

// Covers the category as part of a car and the separate, lighter category record, with their
// unusual keys and their number width.
TEST(CarCategory, DecodeTable)
{
    // The same key has two meanings: in a category it must be an object, while inside a plan it is
    // a number.
    EXPECT_FALSE(CarCategoryModel::fromJson(json(R"({"PricingPlan": 3})")));
    EXPECT_FALSE(CarCategoryModel::fromJson(json(R"({"PricingPlan": null})"))->pricingPlan);
    EXPECT_EQ(PricingPlanModel::fromJson(json(R"({"PricingPlan": 3})"))->pricingPlan, 3);
    // The record reads the keys spelled "Distination", as in the full car above. The usual
    // spelling is an unknown key and leaves the fields absent.
    const CarCategoryModel english = *CarCategoryModel::fromJson(json(
        R"({"DistanceInMetersToDestination": 5, "DurationInSecondsToDestination": 6, "name": "x"})"));
    EXPECT_FALSE(english.distanceInMeters || english.durationInSeconds || english.name);

    const CarCategory light = *CarCategory::fromJson(json(
        R"({"Latitude": 24.7136, "Longitude": 46.6753, "Name": "Economy", "PlateNumber": "P"})"));
    // The latitude is kept in single precision. The nearest such value to 24.7136 is
    // 24.713600158691406, so comparing with 24.7136 as a double would fail.
    EXPECT_EQ(static_cast<double>(*light.latitude), 24.713600158691406);
    EXPECT_EQ(light.nameEN, QStringLiteral("Economy"));
    EXPECT_EQ(light.displayName(), QStringLiteral("Economy"));
    EXPECT_FALSE(CarCategory::fromJson(json(R"({"ProductionYear": 2020})")));
    // Widening a single-precision number for JSON and narrowing it again gives the same value, so
    // exact equality holds here.
    EXPECT_EQ(CarCategory::fromJson(light.toJson())->latitude, light.latitude);
}

// This record is mapped leniently: a field of the wrong type is left out and the rest is kept.
TEST(CarPhotos, MappedAndArchived)
{
    const CarPhotos photos = CarPhotos::map(json(
        R"({"metas": {"result": "ok"}, "model": {"Image": "i", "NumberType": 2, "ImageName": 5},
            "errors": "not an object"})"));
    ASSERT_TRUE(photos.model);
    EXPECT_EQ(photos.model->image, QStringLiteral("i"));
    EXPECT_EQ(photos.model->numberType, 2);
    EXPECT_FALSE(photos.model->imageName); // mistyped: absent, nothing fails
    // The errors are a text where an object is expected, so they count as absent and do not spoil
    // the model beside them.
    EXPECT_FALSE(photos.errors);
    EXPECT_EQ(CarPhotos::fromArchive(photos.archive()), photos);
    const QVariantMap dictionary = photos.toDictionary();
    // Absent fields have no entry in the dictionary. A QVariantMap gives its keys sorted, so the
    // order here is fixed.
    EXPECT_EQ(dictionary.keys(), (QStringList { "metas", "model" }));
    EXPECT_EQ(dictionary.value("model").toMap().keys(), (QStringList { "Image", "NumberType" }));
    // Reading an archive is just as exact about types: the text "2" is not converted to the number
    // 2.
    EXPECT_EQ(CarPhotosModel::fromArchive({ { "NumberType", QStringLiteral("2") } }).numberType,
        std::nullopt);
}

// The same car object is placed inside three outer records to see how each treats a good and a bad
// one.
TEST(CarRecordsInOtherRecords, TheDefaultCarAndTheTripCarReadAsCars)
{
    const QJsonObject car { { "Id", 21 }, { "PlateNumber", "ABJ 4821" }, { "IsDefault", true } };
    // The user record reads the car under the key "DefultCar", spelled this way.
    const std::optional<UserModel> user
        = UserModel::fromJson(QJsonObject { { "Id", 2 }, { "DefultCar", car } });
    // Both levels are checked before the car is dereferenced below.
    ASSERT_TRUE(user && user->defaultCar);
    EXPECT_EQ(user->defaultCar->id, 21);
    EXPECT_EQ(UserModel::fromJson(user->toJson()), user); // a stored captain reads back equal
    // The user record is strict, the older trip record lenient.
    const QJsonObject wrong { { "Id", "21" } };
    EXPECT_FALSE(UserModel::fromJson(QJsonObject { { "DefultCar", wrong } }));
    // The trip details are strict like the user: a car with a text id refuses the whole record.
    EXPECT_FALSE(TripDetailsModel::fromJson(QJsonObject { { "Car", wrong } }));
    EXPECT_EQ(TripDetailsModel::fromJson(QJsonObject { { "Car", car } })->car->plateNumber,
        QStringLiteral("ABJ 4821"));
    const TripModel trip = TripModel::map(QJsonObject { { "TripId", 5 }, { "Car", wrong } });
    // Here only the car is dropped; the trip id beside it is still read.
    EXPECT_FALSE(trip.car);
    EXPECT_EQ(trip.tripId, 5);
    EXPECT_EQ(TripModel::map(QJsonObject { { "Car", car } }).car->id, 21);
}
