/*
 * Checks the shared AppConstants store and the JSON records that go with it. The fixture resets
 * the one shared store around each test, since the cases assign appMetaData and cities straight
 * into it. Metadata goes in as JSON text, is parsed by the real fromJson and is then read back
 * through the store's accessors. The content records are tested apart from the store: their parsed
 * members and the JSON they write back are compared with the input.
 */
#include "app/core/AppConstants.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
// A parse failure is recorded with the JSON as its message, but the helper still returns an empty
// model, so the calling test runs on. A fatal ASSERT would not compile here, because it needs a
// function that returns void.
MetaDataModel meta(const char* json)
{
    auto m = MetaDataModel::fromJson(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(m) << json;
    return m.value_or(MetaDataModel {});
}

struct AppConstantsTest : ::testing::Test {
    void SetUp() override { AppConstants::shared().reset(); }
    void TearDown() override { AppConstants::shared().reset(); }
};
} // namespace

TEST_F(AppConstantsTest, PrebookingDelayTakesTheFirstSettingsOrTen)
{
    AppConstants& store = AppConstants::shared();
    EXPECT_EQ(store.prebookingMinutesDelay(), 10); // no metadata yet
    // Only the first settings entry counts. In the fifth row 45 wins over 5; in the last row the
    // first entry has no delay, so the result is the default 10 and not the 5 behind it. A stored
    // 0 is a real value and must not turn into 10.
    const struct {
        const char* json;
        qint64 delay;
    } cases[] = {
        { R"({})", 10 },
        { R"({"ApplicationSettings":[]})", 10 },
        { R"({"ApplicationSettings":[{"Id":1}]})", 10 },
        { R"({"ApplicationSettings":[{"PrebookingMinutesDelay":0}]})", 0 },
        { R"({"ApplicationSettings":[{"PrebookingMinutesDelay":45},{"PrebookingMinutesDelay":5}]})",
            45 },
        { R"({"ApplicationSettings":[{"Id":1},{"PrebookingMinutesDelay":5}]})", 10 },
    };
    for (const auto& c : cases) {
        store.appMetaData = meta(c.json);
        EXPECT_EQ(store.prebookingMinutesDelay(), c.delay) << c.json;
    }
}

TEST_F(AppConstantsTest, CityLookupUsesTheStoresOwnListInOrder)
{
    AppConstants& store = AppConstants::shared();
    store.appMetaData = meta(R"({"cities":[{"Id":9,"Name":"FromMetadata"}]})");
    // The metadata has a city 9, yet the lookup finds nothing, because it searches store.cities,
    // which has not been filled yet.
    EXPECT_FALSE(store.city(9));
    // The parse results are dereferenced unchecked, so each literal here has to be valid. One
    // record has no Id and two share Id 2, for the checks below.
    store.cities = QList<CityModel> {
        *CityModel::fromJson(QJsonDocument::fromJson(R"({"Name":"NoId"})").object()),
        *CityModel::fromJson(QJsonDocument::fromJson(R"({"Id":2,"Name":"Jeddah"})").object()),
        *CityModel::fromJson(QJsonDocument::fromJson(R"({"Id":2,"Name":"Second"})").object()),
    };
    ASSERT_TRUE(store.city(2));
    // Of two records with the same Id, the earlier one in the list is returned.
    EXPECT_EQ(store.city(2)->name, QStringLiteral("Jeddah"));
    EXPECT_FALSE(store.city(9));
    // The record without an Id must not match 0, as it would if an absent Id were read as 0.
    EXPECT_FALSE(store.city(0));
}

// The on-demand lists' records: every key read into its member and written back, a
// null leaves a member absent, and a present key of the wrong type fails the record.
TEST_F(AppConstantsTest, ContentRecordsReadTheirKeys)
{
    auto object = [](const char* json) { return QJsonDocument::fromJson(json).object(); };

    // The Id is above the 32-bit range, so a narrower member would fail the check. The spellings
    // Discription and ToursimTerms are the keys the record reads; correcting them here would leave
    // those members absent.
    const QJsonObject terms = object(R"({"Title":"Terms","Id":5000000000,"TitleLT":"الشروط",
        "Discription":"Use","DiscriptionLT":"الاستخدام","TransportAuthorityTerms":"TGA",
        "TransportAuthorityTermsLT":"هيئة النقل","ToursimTerms":"Tours","ToursimTermsLT":"الجولات"})");
    const auto term = TermAndConditions::fromJson(terms);
    ASSERT_TRUE(term);
    EXPECT_EQ(term->id, 5000000000);
    EXPECT_EQ(term->title, QStringLiteral("Terms"));
    EXPECT_EQ(term->titleLT, QStringLiteral("الشروط"));
    EXPECT_EQ(term->discriptionEN, QStringLiteral("Use"));
    EXPECT_EQ(term->discriptionLT, QStringLiteral("الاستخدام"));
    EXPECT_EQ(term->transportAuthorityTerms, QStringLiteral("TGA"));
    EXPECT_EQ(term->transportAuthorityTermsLT, QStringLiteral("هيئة النقل"));
    EXPECT_EQ(term->toursimTerms, QStringLiteral("Tours"));
    EXPECT_EQ(term->toursimTermsLT, QStringLiteral("الجولات"));
    // QJsonObject compares keys and values whatever their order, so the round trip may neither
    // drop nor add a key.
    EXPECT_EQ(term->toJson(), terms);

    const QJsonObject about = object(
        R"({"Title":"About","Id":2,"TitleLT":"عن","Discription":"Tavro","DiscriptionLT":"تافرو"})");
    const auto aboutText = AboutApplications::fromJson(about);
    ASSERT_TRUE(aboutText);
    EXPECT_EQ(aboutText->id, 2);
    EXPECT_EQ(aboutText->title, QStringLiteral("About"));
    EXPECT_EQ(aboutText->titleLT, QStringLiteral("عن"));
    EXPECT_EQ(aboutText->discriptionEN, QStringLiteral("Tavro"));
    EXPECT_EQ(aboutText->discriptionLT, QStringLiteral("تافرو"));
    EXPECT_EQ(aboutText->toJson(), about);

    const QJsonObject page = object(R"({"NameLT":"اطلب","Name":"Ride","Image":"/p/1.png",
        "DescriptionLT":"وصف","Id":3,"Description":"Book a ride"})");
    const auto tutorial = TutorialPageModel::fromJson(page);
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->id, 3);
    EXPECT_EQ(tutorial->nameEN, QStringLiteral("Ride"));
    EXPECT_EQ(tutorial->nameLT, QStringLiteral("اطلب"));
    EXPECT_EQ(tutorial->image, QStringLiteral("/p/1.png"));
    EXPECT_EQ(tutorial->descriptionEN, QStringLiteral("Book a ride"));
    EXPECT_EQ(tutorial->descriptionLT, QStringLiteral("وصف"));
    EXPECT_EQ(tutorial->toJson(), page);

    const auto sparse = TutorialPageModel::fromJson(object(R"({"Id":null,"Name":"Only"})"));
    ASSERT_TRUE(sparse);
    EXPECT_FALSE(sparse->id);
    // The null Id is left out of the output and not written back as null.
    EXPECT_EQ(sparse->toJson(), object(R"({"Name":"Only"})"));

    // Types are strict: the string "5" is not converted to a number, and one bad key rejects the
    // whole record.
    EXPECT_FALSE(TermAndConditions::fromJson(object(R"({"Id":"5"})")));
    EXPECT_FALSE(TermAndConditions::fromJson(object(R"({"ToursimTerms":1})")));
    EXPECT_FALSE(AboutApplications::fromJson(object(R"({"Discription":[]})")));
    EXPECT_FALSE(TutorialPageModel::fromJson(object(R"({"Image":{}})")));
    EXPECT_FALSE(TutorialPageModel::fromJson(QJsonValue(QStringLiteral("page"))));
}
