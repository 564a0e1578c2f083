/*
 * Pins how the home records are read from JSON and written back: which keys count, which types are
 * refused, and how an absent, a null and a false value differ. Each test passes literal JSON
 * through json() to a record's fromJson(), which returns an empty optional when it refuses the
 * whole record. The results are checked on the fields, through toJson(), or with the two-language
 * name rule.
 */
#include "app/core/AdvertisementModel.h"
#include "app/core/ApplicationVersionModel.h"
#include "app/core/BaseNameModel.h"
#include "app/core/CityModel.h"
#include "app/core/Countries.h"
#include "app/core/LocalizedName.h"
#include "app/core/Statuses.h"
#include "home/core/TripWithDriverFlag.h"
#include "trips/core/PackageModel.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object, not an error, so a typing slip in a literal
// behaves like "{}".
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(HomeRecords, AdvertisementKeys)
{
    const auto onlyImage = AdvertisementModel::fromJson(json(R"({"Image": "https://x/a.png"})"));
    ASSERT_TRUE(onlyImage);
    EXPECT_EQ(onlyImage->image, QStringLiteral("https://x/a.png"));
    // The fields are optionals, so this chain asks whether any is present, whatever its value.
    // Absent fields are left out when the record is written back.
    EXPECT_FALSE(onlyImage->id || onlyImage->title || onlyImage->url || onlyImage->description_text
        || onlyImage->isActive || onlyImage->expirationDate);
    EXPECT_EQ(onlyImage->toJson(), json(R"({"Image": "https://x/a.png"})"));

    // The link is "URL" and the text "Description": look-alike keys are ignored.
    const auto lookAlikes = AdvertisementModel::fromJson(
        json(R"({"Url": "https://x", "description_text": "t", "IsActive": false})"));
    ASSERT_TRUE(lookAlikes);
    EXPECT_FALSE(lookAlikes->url);
    EXPECT_FALSE(lookAlikes->description_text);
    EXPECT_EQ(lookAlikes->isActive, false); // a present false, kept
    EXPECT_EQ(lookAlikes->toJson(), json(R"({"IsActive": false})"));

    const auto full = AdvertisementModel::fromJson(json(R"({"Description": "d", "Id": 4,
        "IsActive": true, "ExpirationDate": "2027-01-01", "Image": "i", "Title": "t",
        "URL": "https://u"})"));
    ASSERT_TRUE(full);
    // All seven keys survive the trip, so none is read without being written.
    EXPECT_EQ(full->toJson().size(), 7);
    EXPECT_EQ(AdvertisementModel::fromJson(full->toJson())->toJson(), full->toJson());

    // One value of the wrong type refuses the whole record: a text is not taken as a number, nor 1
    // as true. A null, checked after the loop, counts as absent instead.
    for (const char* wrong : { R"({"Id": "4"})", R"({"IsActive": 1})", R"({"URL": 3})" }) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(AdvertisementModel::fromJson(json(wrong)));
    }
    EXPECT_TRUE(AdvertisementModel::fromJson(json(R"({"URL": null})")));
}

TEST(HomeRecords, TwoLanguageNames)
{
    const std::optional<QString> en = QStringLiteral("Riyadh");
    const std::optional<QString> lt = QStringLiteral("الرياض");
    // When the name for the current direction is missing, the result is empty; there is no
    // fallback to the other language.
    const struct {
        std::optional<QString> english, second;
        Qt::LayoutDirection direction;
        QString shown;
    } cases[] = {
        { en, lt, Qt::LeftToRight, *en },
        { en, lt, Qt::RightToLeft, *lt },
        { en, std::nullopt, Qt::RightToLeft, QString() },
        { std::nullopt, lt, Qt::LeftToRight, QString() },
        { std::nullopt, std::nullopt, Qt::RightToLeft, QString() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(localizedName(c.english, c.second, c.direction), c.shown);

    // Every lookup record feeds the same rule; the English name comes from "Name".
    const auto city = CityModel::fromJson(json(R"({"Name": "Jeddah", "NameLT": "جدة"})"));
    // "NameEN" is not a key the record reads, so the English name stays unset and the
    // left-to-right lookup below gives an empty text.
    const auto reason = BaseNameModel::fromJson(json(R"({"NameEN": "x", "NameLT": "ص"})"));
    const auto status = Statuses::fromJson(json(R"({"Name": "Done", "Color": "#00FF00"})"));
    ASSERT_TRUE(city && reason && status);
    EXPECT_EQ(localizedName(city->name, city->nameLT, Qt::RightToLeft), QStringLiteral("جدة"));
    EXPECT_FALSE(reason->nameEN);
    EXPECT_EQ(localizedName(reason->nameEN, reason->nameLT, Qt::LeftToRight), QString());
    EXPECT_EQ(
        localizedName(status->nameEN, status->nameLT, Qt::LeftToRight), QStringLiteral("Done"));
}

TEST(HomeRecords, CountryIdMeetsTheCityCountryId)
{
    // 3.0 and 3 are the same JSON number, so both ids must decode to equal values for a city to
    // find its country.
    const auto country = Countries::fromJson(json(R"({"Id": 3.0, "Name": "KSA"})"));
    const auto city = CityModel::fromJson(json(R"({"Id": 9, "CountryId": 3, "isChecked": true})"));
    ASSERT_TRUE(country && city);
    EXPECT_EQ(country->id, city->countryId);
    // The tick is local state: it is ignored in the JSON, yet it takes part in comparison, as the
    // last check shows.
    EXPECT_FALSE(city->isChecked);
    CityModel checked = *city;
    checked.isChecked = true;
    EXPECT_NE(checked, *city);
}

TEST(HomeRecords, ParcelWhatsAppContactIsANumberOrAText)
{
    // The number is beyond 32 bits, whose unsigned limit is 4294967295, and must come out as plain
    // digits without an exponent. Fractions and booleans are refused.
    const auto number
        = ApplicationVersionModel::fromJson(json(R"({"PostDeliveryWhatsapp": 966500000101})"));
    const auto text = ApplicationVersionModel::fromJson(
        json(R"({"PostDeliveryWhatsapp": "https://wa.me/966500000101"})"));
    ASSERT_TRUE(number && text);
    EXPECT_EQ(number->postDeliveryWhatsapp, QStringLiteral("966500000101"));
    EXPECT_EQ(text->postDeliveryWhatsapp, QStringLiteral("https://wa.me/966500000101"));
    EXPECT_FALSE(ApplicationVersionModel::fromJson(json(R"({"PostDeliveryWhatsapp": 9.5})")));
    EXPECT_FALSE(ApplicationVersionModel::fromJson(json(R"({"PostDeliveryWhatsapp": true})")));
}

TEST(HomeRecords, PackageAndOfferRecords)
{
    const auto empty = PackageModel::fromJson(json("{}"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->toJson().isEmpty());
    EXPECT_FALSE(PackageModel::fromJson(json(R"({"Id": "12"})")));
    PackageModel notes;
    notes.notes = QStringLiteral("fragile");
    EXPECT_EQ(notes.toJson(), json(R"({"Notes": "fragile"})"));

    // An absent or null driver means none, an object means there is one, and any other type, tried
    // here with a text, refuses the offer itself.
    const struct {
        const char* body;
        std::optional<bool> hasDriver; // nullopt: not a record
    } offers[] = {
        { R"({"Id": 1})", false },
        { R"({"Id": 1, "Driver": null})", false },
        { R"({"Id": 1, "Driver": {"Id": 2}})", true },
        { R"({"Id": 1, "Driver": "someone"})", std::nullopt },
    };
    for (const auto& o : offers) {
        SCOPED_TRACE(o.body);
        const auto offer = TripWithDriverFlag::fromJson(json(o.body));
        // Presence is compared first, so that the flag is read only when both sides have a value.
        ASSERT_EQ(offer.has_value(), o.hasDriver.has_value());
        if (offer) {
            EXPECT_EQ(offer->hasDriver, *o.hasDriver);
        }
    }
}

} // namespace
