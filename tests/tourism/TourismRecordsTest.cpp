/*
 * Checks the tourism, car and user records on their own, without a server: which JSON bodies
 * decode, what encodes back, and which names and titles are shown in each layout direction. Most
 * tests are tables of literal bodies that pass through the json helper into a record's fromJson,
 * with a trace naming the failing row. The layout direction, the shared keychain and the stored
 * user are process-wide state, so the tests that change the direction or the keychain set it back
 * afterwards.
 */
#include "app/core/ProductionCarDateModel.h"
#include "auth/core/AppUser.h"
#include "cars/core/DriverCarModelCodable.h"
#include "cars/core/WaselResponse.h"
#include "net/JsonReader.h"
#include "platform/KeychainStore.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestDefaults.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"
#include "tourism/core/TourismExpertProfile.h"
#include "tourism/core/TourismProgramModel.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Parses a literal that must be a JSON object. Malformed text or an array gives an empty object,
// so a typo in a body behaves like "{}" instead of failing here. That is why the list case in
// DecodeTable parses its array itself.
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// Sets the application's layout direction for one scope. The destructor goes back to
// left-to-right, not to the direction found before, so nested uses would not restore the outer
// one.
struct Direction {
    explicit Direction(Qt::LayoutDirection d) { qApp->setLayoutDirection(d); }
    ~Direction() { qApp->setLayoutDirection(Qt::LeftToRight); }
};

// One record's decode cases: the body and whether it decodes.
struct DecodeCase {
    const char* record;
    const char* body;
    bool decodes;
};

// Looks up the decoder by record name and reports only whether the body was accepted. A new name
// in the case table needs an entry here too: an unknown one yields an empty std::function, and
// calling that throws.
bool decodes(const QString& record, const QJsonValue& v)
{
    // Built once, on the first call. The entry for "wasel" compares with nullptr because that
    // decoder returns a shared pointer, while the others return an optional.
    static const QHash<QString, std::function<bool(const QJsonValue&)>> decoders {
        { "area", [](const QJsonValue& j) { return AreaModel::fromJson(j).has_value(); } },
        { "guide", [](const QJsonValue& j) { return TourGuideModel::fromJson(j).has_value(); } },
        { "language", [](const QJsonValue& j) { return LanguageModel::fromJson(j).has_value(); } },
        { "expertLanguage",
            [](const QJsonValue& j) { return TourismExpertLanguages::fromJson(j).has_value(); } },
        { "areaEntry",
            [](const QJsonValue& j) { return TourismExpertAreasData::fromJson(j).has_value(); } },
        { "profile",
            [](const QJsonValue& j) { return TourismExpertProfile::fromJson(j).has_value(); } },
        { "car",
            [](const QJsonValue& j) { return DriverCarModelCodable::fromJson(j).has_value(); } },
        { "wasel", [](const QJsonValue& j) { return WaselResponse::fromJson(j) != nullptr; } },
        { "user", [](const QJsonValue& j) { return UserModel::fromJson(j).has_value(); } },
    };
    return decoders.value(record)(v);
}

} // namespace

TEST(TourismRecords, DecodeTable)
{
    // The rows show three rules. Absent, null and unknown keys are accepted; a value of the wrong
    // type is refused, with no conversion from "5" to 5 or from 1 to true; and a bad nested value
    // fails the record around it. For instance, the second language with Id "2" sinks the whole
    // guide although the first one is fine. A whole number is needed for TouristAreaId, so 2.5 is
    // refused.
    const QList<DecodeCase> cases {
        { "area", "{}", true },
        { "area", R"({"Id": null, "Name": null, "IsActive": null, "Extra": [1]})", true },
        { "area", R"({"Id": "5"})", false },
        { "area", R"({"IsActive": 1})", false },
        { "guide", R"({"Rate": 4, "HourCost": 50, "Languages": null, "Unknown": {}})", true },
        { "guide", R"({"Rate": "4.5"})", false },
        { "guide", R"({"Car": {"ReferenceNumber": 55120}})", false },
        { "guide", R"({"Languages": [{"Id": 1}, {"Id": "2"}]})", false },
        { "guide", R"({"TourismRoutes": [{"Price": "10"}]})", false },
        { "language", R"({"Name": "Arabic", "LanguageIcon": "i", "Id": 1})", true },
        { "language", R"({"LanguageIcon": 3})", false },
        { "expertLanguage", R"({"LanguageName": "English", "Id": null})", true },
        { "expertLanguage", R"({"LanguageNameLT": false})", false },
        { "areaEntry", R"({"Id": 1, "TouristAreaId": 2, "TourismProgram": "x"})", true },
        { "areaEntry", R"({"TouristAreaId": 2.5})", false },
        { "profile", R"({"HourCost": 50, "TourismExpertLanguagesData": []})", true },
        { "profile", R"({"HourCost": "50"})", false },
        { "profile", R"({"TourismExpertAreasData": [{"Id": "1"}]})", false },
        { "car", R"({"ReferenceNumber": "RN", "CarType": null, "SeatCount": 4})", true },
        { "car", R"({"CarColor": {"Name": 1}})", false },
        { "car", R"({"CarCategory": {"Id": "3"}})", false },
        { "wasel", R"({"referenceNumber": 12, "valid": true})", true },
        { "wasel", R"({"referenceNumber": "12"})", false },
        { "user", R"({"TourismExpertProfile": {"HourCost": 50}})", true },
        { "user", R"({"TourismExpertProfile": {"HourCost": "50"}})", false },
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.body);
        EXPECT_EQ(decodes(QString::fromLatin1(c.record), json(c.body)), c.decodes);
    }
    // Integers fill double fields.
    EXPECT_EQ(TourGuideModel::fromJson(json(R"({"HourCost": 50, "Rate": 3})"))->hourCost, 50.0);
    EXPECT_EQ(TourismExpertProfile::fromJson(json(R"({"HourCost": 150})"))->hourCost, 150.0);
    // One bad guide fails the whole list.
    EXPECT_FALSE(decodeList<TourGuideModel>(
        QJsonDocument::fromJson(R"([{"Id": 1}, {"Car": {"ReferenceNumber": 1}}])").array()));
    // Only "valid" is in the body, so the record must exist while its other fields stay empty
    // rather than take defaults.
    const std::shared_ptr<WaselResponse> wasel
        = WaselResponse::fromJson(json(R"({"valid": true})"));
    ASSERT_TRUE(wasel);
    EXPECT_EQ(wasel->valid, true);
    EXPECT_FALSE(wasel->resultCode || wasel->resultMessage || wasel->referenceNumber);
}

TEST(TourismRecords, RoundTripsKeepAbsentFieldsAbsent)
{
    // Each body leaves some fields out, at the top level and inside nested records, so an encoder
    // that wrote nulls or defaults for them would add keys and break the comparison.
    const QList<QPair<QString, const char*>> cases {
        { "area", R"({"OrderNumber": 1, "Name": "AlUla", "Id": 2, "LanguageIcon": "i"})" },
        { "guide",
            R"({"Bio": "b", "Rate": 4.5, "UserId": 70, "Id": 7, "LikePets": true,
               "Languages": [{"Name": "Arabic", "Id": 1}],
               "TourismRoutes": [{"Id": 101, "Price": 50, "Latitude": 24.6}],
               "Car": {"PlateNumber": "P", "CarModel": {"Name": "Camry"},
                       "CarCategory": {"Id": 1, "Name": "Economy"}}})" },
        { "profile",
            R"({"Id": 3, "HourCost": 50.5, "TourismExpertAreas": "1,2",
               "TourismExpertLanguagesData": [{"Id": 1, "LanguageName": "Arabic"}],
               "TourismExpertAreasData": [{"Id": 9, "TouristAreaId": 2, "TourismProgram": "p"}]})" },
        { "car", R"({"Id": 1, "ReferenceNumber": "R", "CarColor": {"Id": 2, "NameLT": "أبيض"}})" },
    };
    for (const auto& [record, body] : cases) {
        SCOPED_TRACE(record.toStdString());
        // The decoders are dereferenced without a check below, so the bodies in this table must be
        // ones that decode.
        const QJsonObject source = json(body).toObject();
        QJsonObject encoded;
        if (record == "area")
            encoded = AreaModel::fromJson(source)->toJson();
        else if (record == "guide")
            encoded = TourGuideModel::fromJson(source)->toJson();
        else if (record == "profile")
            encoded = TourismExpertProfile::fromJson(source)->toJson();
        else
            encoded = DriverCarModelCodable::fromJson(source)->toJson();
        // QJsonObject compares keys and values, not the order in which the keys were written, so
        // the bodies may list them in any order.
        EXPECT_EQ(encoded, source);
    }
    // The profile's languages live only under "TourismExpertLanguagesData".
    const TourismExpertProfile profile
        = *TourismExpertProfile::fromJson(json(R"({"TourismExpertLanguages": [{"Id": 1}]})"));
    EXPECT_FALSE(profile.tourismExpertLanguages.has_value());
    EXPECT_FALSE(profile.toJson().contains("TourismExpertLanguages"));
}

TEST(TourismRecords, AreaEqualityAndHashCoverTheSelectionFlag)
{
    const AreaModel decoded = *AreaModel::fromJson(json(R"({"Id": 2, "Name": "AlUla"})"));
    AreaModel copy = decoded;
    EXPECT_EQ(copy, decoded);
    // Equal areas must hash alike, or a lookup in a hash container could miss an equal key.
    EXPECT_EQ(qHash(copy), qHash(decoded));
    // The flag takes part in equality but is left out of the JSON. Two areas that differ only in
    // selection are therefore unequal yet encode the same, and saving an area loses its selection.
    copy.isSelected = true;
    EXPECT_NE(copy, decoded);
    EXPECT_FALSE(copy.toJson().contains("isSelected"));
    EXPECT_EQ(copy.toJson(), decoded.toJson());
    AreaModel noName = decoded;
    // An absent name differs from a present one, even with the same id, so equality is not by id
    // alone.
    noName.nameEN.reset();
    EXPECT_NE(noName, decoded);
}

TEST(TourismRecords, DisplayNamesFollowTheLayoutWithoutFallback)
{
    struct Case {
        const char* record;
        const char* body;
        QString leftToRight;
        QString rightToLeft;
    };
    // A missing name in the current direction gives an empty string and does not borrow the other
    // language. Abha has only "Name", so it reads "Abha" left-to-right and "" right-to-left.
    const QList<Case> cases {
        { "area", R"({"Name": "AlUla", "NameLT": "العلا"})", "AlUla", "العلا" },
        { "area", R"({"Name": "Abha"})", "Abha", "" },
        { "language", R"({"NameLT": "العربية"})", "", "العربية" },
        { "expertLanguage", R"({"LanguageName": "English"})", "English", "" },
        { "expertLanguage", R"({"LanguageName": "French", "LanguageNameLT": "الفرنسية"})", "French",
            "الفرنسية" },
        { "areaEntry", R"({"TouristAreaName": "Jeddah"})", "Jeddah", "" },
        { "areaEntry", R"({"TouristAreaNameLT": "جدة"})", "", "جدة" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.body);
        // Decodes afresh and asks for the name at each call, so the same lambda gives the result
        // for whichever direction is set at that moment.
        auto name = [&]() -> QString {
            const QString r = QString::fromLatin1(c.record);
            const QJsonValue v = json(c.body);
            if (r == "area")
                return AreaModel::fromJson(v)->displayName();
            if (r == "language")
                return LanguageModel::fromJson(v)->displayName();
            if (r == "expertLanguage")
                return TourismExpertLanguages::fromJson(v)->displayName();
            return TourismExpertAreasData::fromJson(v)->name();
        };
        // Order matters: this needs left-to-right, and the guard below switches the direction
        // until the end of the loop body. Its destructor puts left-to-right back before the next
        // case starts.
        EXPECT_EQ(name(), c.leftToRight);
        Direction rtl(Qt::RightToLeft);
        EXPECT_EQ(name(), c.rightToLeft);
    }
}

TEST(TourismRecords, GuidePreferencesInFixedOrder)
{
    const TourGuideModel guide = *TourGuideModel::fromJson(
        json(R"({"LikePets": true, "HaveWifi": true, "LikeSmoking": null, "DeliverPost": false})"));
    // The list has one entry per preference whether or not the guide stated it, and null, false
    // and absent all read as false. Here LikePets and HaveWifi are the only true keys, so just
    // travelBag and wifi are on.
    const QList<UserPreference> prefs = guide.userPreferences();
    const QList<UserPreference> expected {
        { UserPreferenceType::travelBag, true },
        { UserPreferenceType::smoke, false },
        { UserPreferenceType::music, false },
        { UserPreferenceType::charger, false },
        { UserPreferenceType::airCondition, false },
        { UserPreferenceType::speaking, false },
        { UserPreferenceType::delivery, false },
        { UserPreferenceType::wifi, true },
    };
    EXPECT_EQ(prefs, expected);
    // A guide with no data at all still gives the full eight entries.
    EXPECT_EQ(TourGuideModel().userPreferences().size(), 8);
}

TEST(TourismRecords, CarTitleAndCategoryName)
{
    struct Case {
        const char* body;
        Qt::LayoutDirection direction;
        QString title;
        QString category;
    };
    const char* full = R"({"PlateNumber": "ABC 1234",
        "CarModel": {"Name": "Camry", "NameLT": "كامري"},
        "CarColor": {"Name": "White", "NameLT": "أبيض"},
        "CarCategory": {"Name": "Economy", "NameLT": "اقتصادية"}})";
    // The title is model, space, colour, " - ", plate, and the separators stay when a part is
    // missing. With only plate "P" that is "" + " " + "" + " - " + "P", hence two spaces before
    // the dash. The fourth row has left-to-right names only, so right-to-left shows just the
    // separators.
    const QList<Case> cases {
        { full, Qt::LeftToRight, "Camry White - ABC 1234", "Economy" },
        { full, Qt::RightToLeft, "كامري أبيض - ABC 1234", "اقتصادية" },
        { R"({"PlateNumber": "P"})", Qt::LeftToRight, "  - P", "" },
        { R"({"CarModel": {"Name": "Camry"}, "CarColor": {"Name": "White"}})", Qt::RightToLeft,
            "  - ", "" },
        { R"({"CarCategory": {"NameLT": "عائلية"}})", Qt::LeftToRight, "  - ", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Must be set before the title and category are read, since both pick their language from
        // the layout direction.
        Direction d(c.direction);
        const DriverCarModelCodable car = *DriverCarModelCodable::fromJson(json(c.body));
        EXPECT_EQ(car.displayTitle(), c.title);
        EXPECT_EQ(car.categoryName(), c.category);
    }
    // A record without a date still decodes and gives an empty picker name. QString equality
    // treats null and empty alike, so either would pass.
    const ProductionCarDateModel noDate = *ProductionCarDateModel::fromJson(json(R"({"Id": 4})"));
    EXPECT_EQ(noDate.pickerName(), QString());
}

TEST(TourismRecords, AreaEntriesAreShared)
{
    TourismExpertProfile profile = *TourismExpertProfile::fromJson(
        json(R"({"TourismExpertAreasData": [{"Id": 9, "TourismProgram": "old"}]})"));
    // Copies the list, but its elements are pointers to the same entries. Writing through the copy
    // therefore changes the profile as well, and code that wants an independent profile has to
    // clone the entries.
    TourismExpertProfile::Areas other = *profile.tourismExpertAreasData;
    other.first()->tourismProgram = QStringLiteral("new");
    EXPECT_EQ(profile.tourismExpertAreasData->first()->tourismProgram, QStringLiteral("new"));
}

TEST(TourismRecords, StoredGuideUserSurvivesSaveAndLoad)
{
    TestDefaults defaults;
    // Installed before the save so that the keychain in use is the one in memory; the last line of
    // the test removes it again.
    KeychainStore::setShared(std::make_shared<MemoryKeychain>());
    const UserModel user = *UserModel::fromJson(json(R"({"Id": 70, "IsTourismExpert": true,
        "Token": [{"access_token": "secret-token"}],
        "TourismExpertProfile": {"Id": 7, "HourCost": 120, "Bio": "b",
            "TourismExpertLanguagesData": [{"Id": 1, "LanguageName": "Arabic"}],
            "TourismExpertAreasData": [{"Id": 401, "TouristAreaId": 1, "TourismProgram": "p"}]}})"));
    AppUser::shared().saveUser(user);
    const std::optional<UserModel> loaded = AppUser::shared().loadUser();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->tourismExpertProfile);
    // The nested profile must come back equal, including its language and area lists.
    EXPECT_EQ(*loaded->tourismExpertProfile, *user.tourismExpertProfile);
    // The token was in the user that was saved, yet the loaded user does not carry it.
    EXPECT_FALSE(loaded->token.has_value());
    KeychainStore::setShared(nullptr);
}

TEST(TourismRecords, ProgrammeDecodesAndEncodesInKeyOrder)
{
    // The same rules as for the other records: null and unknown keys pass, while a price given as
    // text or a number in place of the address refuses the programme.
    const QList<QPair<const char*, bool>> cases {
        { R"({"Price": 250, "Id": 11, "Extra": true})", true },
        { R"({"Price": null, "ProgramURL": null})", true },
        { R"({"Price": "250"})", false },
        { R"({"ProgramURL": 5})", false },
    };
    for (const auto& [body, ok] : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(TourismProgramModel::fromJson(json(body)).has_value(), ok);
    }
    EXPECT_EQ(TourismProgramModel::fromJson(json(R"({"Price": 250})"))->price, 250.0);
    // Holds a value for ten keys, with both language variants, so a field that the decoder or
    // encoder forgot would show up as a difference.
    const QByteArray full = R"({"Name":"n","NameLT":"ن","TouristAreaId":2,"Price":1.5,"Id":3,)"
                            R"("ProgramURL":"https://x","Description":"d","ImageURL":"i",)"
                            R"("DescriptionLT":"د","CreationDate":"c"})";
    const TourismProgramModel program
        = *TourismProgramModel::fromJson(QJsonDocument::fromJson(full).object());
    const QJsonObject encoded = program.toJson();
    EXPECT_EQ(encoded, QJsonDocument::fromJson(full).object());
    EXPECT_EQ(encoded.keys().size(), 10);
}
