#include "app/core/AppConstants.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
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
    EXPECT_FALSE(store.city(9));
    store.cities = QList<CityModel> {
        *CityModel::fromJson(QJsonDocument::fromJson(R"({"Name":"NoId"})").object()),
        *CityModel::fromJson(QJsonDocument::fromJson(R"({"Id":2,"Name":"Jeddah"})").object()),
        *CityModel::fromJson(QJsonDocument::fromJson(R"({"Id":2,"Name":"Second"})").object()),
    };
    ASSERT_TRUE(store.city(2));
    EXPECT_EQ(store.city(2)->name, QStringLiteral("Jeddah"));
    EXPECT_FALSE(store.city(9));
    EXPECT_FALSE(store.city(0));
}

TEST_F(AppConstantsTest, StoringNewMetadataReplacesEveryMember)
{
    AppConstants& store = AppConstants::shared();
    store.appMetaData = meta(R"({"WhatsappNumber":"966500","MinCount":3})");
    store.appMetaData = meta(R"({"MinCount":4})");
    EXPECT_FALSE(store.appMetaData->whatsappNumber);
    EXPECT_EQ(store.appMetaData->minCount, 4);
}
