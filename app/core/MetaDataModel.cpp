/*
 * Turns the metadata reply into a MetaDataModel along two paths and writes the model back as JSON.
 * fromStream() hands the value to JsonStream::readRecord, which works from the Fields
 * specialisations, while fromJson() asks a JsonReader for the same twenty-two keys in a parsed
 * tree. The paths share no key table, so a new key of MetaDataModel belongs in its Fields list, in
 * fromJson() and in toJson(). Without the first two, the result would depend on which path read
 * the reply.
 */
#include "app/core/MetaDataModel.h"

#include "net/JsonReader.h"
#include "net/JsonStreamValue.h"

// The metadata reply is the largest the app reads; it is read in one pass, each record
// by these key lists, which say what each record's fromJson reads, in the order the
// server writes the keys.
namespace JsonStream {

template <> struct Fields<PaymentWay> {
    using R = PaymentWay;
    // Each entry ties a member to its key at compile time. A renamed member stops the build, but a
    // mistyped key still compiles, so the strings need checking by eye. Here IsEnabled fills the
    // member enabled.
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::name>("Name"),
        field<&R::nameLT>("NameLT"),
        field<&R::image>("Image"),
        field<&R::paymentIdentifier>("PaymentIdentifier"),
        field<&R::enabled>("IsEnabled"),
    };
};

template <> struct Fields<ProductionCarDateModel> {
    using R = ProductionCarDateModel;
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::date>("Date"),
    };
};

template <> struct Fields<Statuses> {
    using R = Statuses;
    // The key Name goes to nameEN here, while Countries and CityModel keep the same key in name.
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::nameEN>("Name"),
        field<&R::nameLT>("NameLT"),
        field<&R::color>("Color"),
    };
};

// The same four keys as Countries::fromJson() reads. A key added to one has to be added to the
// other, or a country would differ by the path that read it.
template <> struct Fields<Countries> {
    using R = Countries;
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::name>("Name"),
        field<&R::nameLT>("NameLT"),
        field<&R::kMPrice>("KMPrice"),
    };
};

// Cities form a list beside the countries, not inside them, and each carries a CountryId of its
// own.
template <> struct Fields<CityModel> {
    using R = CityModel;
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::name>("Name"),
        field<&R::nameLT>("NameLT"),
        field<&R::countryId>("CountryId"),
    };
};

template <> struct Fields<PricingPlanModel> {
    using R = PricingPlanModel;
    // Members are mostly the key with its first letter lowered, and only that letter: KMPrice
    // becomes kMPrice and VATPercentage becomes vATPercentage.
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::pricingPlan>("PricingPlan"),
        field<&R::carCategoryId>("CarCategoryId"),
        field<&R::kMPrice>("KMPrice"),
        field<&R::minimumPay>("MinimumPay"),
        field<&R::percentage>("Percentage"),
        field<&R::vATPercentage>("VATPercentage"),
        field<&R::transportAuthorityFee>("TransportAuthorityFee"),
        field<&R::cancelationCost>("CancelationCost"),
        field<&R::note>("Note"),
    };
};

template <> struct Fields<RateFactors> {
    using R = RateFactors;
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::value>("Value"),
        field<&R::name>("Name"),
        field<&R::nameLT>("NameLT"),
    };
};

template <> struct Fields<ApplicationVersionModel> {
    using R = ApplicationVersionModel;
    // One server version sends the parcel WhatsApp contact as a number, another as
    // text; a whole number is kept as its digits, any other number fails the record.
    static bool readWhatsapp(TextPool& texts, value& v, R& record)
    {
        // Looking at the type does not consume the value, so whichever read is chosen below still
        // starts at its beginning.
        simdjson::ondemand::json_type type;
        if (v.type().get(type) != SUCCESS)
            return false;
        // Whatever is not a number goes to the ordinary text read, which then decides on it as for
        // any text field.
        if (type != simdjson::ondemand::json_type::number)
            return read(texts, v, record.postDeliveryWhatsapp);
        JsonNumber::Value n;
        if (!number(v, n))
            return false;
        // The number passes through a double, which holds whole numbers exactly up to 2^53, about
        // 9.007e15. A contact of up to 15 digits therefore keeps every digit.
        const std::optional<qint64> digits = exactInteger(n.toDouble());
        // A negative number is refused even when whole: -5 has an integer value but is no contact,
        // so the record fails.
        if (!digits || *digits < 0)
            return false;
        // Formatted from the integer, not from the double: QString::number on the double 123456789
        // would give "1.23457e+08", while the integer gives "123456789".
        record.postDeliveryWhatsapp = QString::number(*digits);
        return true;
    }
    // This list has to stand below readWhatsapp, because the initializer of a static member sees
    // only names already declared. An entry is a key with a reader function: field<> supplies the
    // usual one for a member, and PostDeliveryWhatsapp names its own.
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::versionNumberAndroid>("VersionNumberAndroid"),
        field<&R::versionNumberIos>("VersionNumberIos"),
        field<&R::forceUpdateAndroid>("ForceUpdateAndroid"),
        field<&R::forceUpdateIos>("ForceUpdateIos"),
        field<&R::enablePostDelivery>("EnablePostDelivery"),
        field<&R::postDeliveryMessageLT>("PostDeliveryMessageLT"),
        field<&R::postDeliveryMessageEN>("PostDeliveryMessage"),
        { "PostDeliveryWhatsapp", &readWhatsapp },
        field<&R::shouldRedirectParcelToWhatsapp>("ShouldRedirectParcelToWhatsapp"),
        field<&R::isToursSectionEnabled>("IsToursSectionEnabled"),
        field<&R::isShouldHideTours>("IsShouldHideTours"),
    };
};

template <> struct Fields<SystemSettings> {
    using R = SystemSettings;
    // The key CaptainPounce fills captainBounce; the two spellings differ, and the key must stay
    // as the reply has it. Radii arrive both in kilometres and in metres as separate keys, and
    // nothing here converts one to the other or checks that they agree.
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::name>("Name"),
        field<&R::isZoone>("IsZoone"),
        field<&R::airportLatitude>("AirportLatitude"),
        field<&R::airportLongitude>("AirportLongitude"),
        field<&R::airportRadiusKM>("AirportRadiusKM"),
        field<&R::airportRadiusInMeters>("AirportRadiusInMeters"),
        field<&R::vextaLatitude>("VextaLatitude"),
        field<&R::vextaLongitude>("VextaLongitude"),
        field<&R::vextaRadiusKM>("VextaRadiusKM"),
        field<&R::vextaRadiusInMeters>("VextaRadiusInMeters"),
        field<&R::cancelationDistanceInMeters>("CancelationDistanceInMeters"),
        field<&R::cancelationMinuteCount>("CancelationMinuteCount"),
        field<&R::airportAdditionalFees>("AirportAdditionalFees"),
        field<&R::captainBounce>("CaptainPounce"),
        field<&R::arrivedDistanceInMeters>("ArrivedDistanceInMeters"),
    };
};

// This one key list serves six lists of the metadata: withdrawal types, cancellation reasons,
// discount programs, seat counts, prebooking trip statuses and trip types. A change here reaches
// all six.
template <> struct Fields<BaseNameModel> {
    using R = BaseNameModel;
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::nameEN>("Name"),
        field<&R::nameLT>("NameLT"),
    };
};

template <> struct Fields<ApplicationSettings> {
    using R = ApplicationSettings;
    // Spellings such as Persentage, Passngers and Captin are part of the keys; tidying one would
    // stop it matching the reply. The units are named in the keys, as InKM or InMinutes, and the
    // values are kept in them.
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::prebookingZooneRadiusInKM>("PrebookingZooneRadiusInKM"),
        field<&R::offerTripZooneRadiusInKM>("OfferTripZooneRadiusInKM"),
        field<&R::prebookingMaxPersentageForPutOffer>("PrebookingMaxPersentageForPutOffer"),
        field<&R::minAmountInWalletToMakeTripsForDrivers>("MinAmountInWalletToMakeTripsForDrivers"),
        field<&R::minAmountInWalletToMakeReservTripsForPassngers>(
            "MinAmountInWalletToMakeReservTripsForPassngers"),
        field<&R::maxRealCostAmountForSystemAdminReport>("MaxRealCostAmountForSystemAdminReport"),
        field<&R::enableFakeLocationMode>("EnableFakeLocationMode"),
        field<&R::smsMessageForNewUser>("SmsMessageForNewUser"),
        field<&R::smsMessageForRegisterUser>("SmsMessageForRegisterUser"),
        field<&R::offerTRipSearchTimeInMinutes>("OfferTRipSearchTimeInMinutes"),
        field<&R::captinWatingTimeAfterArrivalInMinutes>("CaptinWatingTimeAfterArrivalInMinutes"),
        field<&R::oneLinkURL>("OneLinkURL"),
        field<&R::rideSharingMinPersentageForReducePrice>("RideSharingMinPersentageForReducePrice"),
        field<&R::obligationsURL>("ObligationsURL"),
        field<&R::prebookingMinutesDelay>("PrebookingMinutesDelay"),
        field<&R::contactPhone>("ContactPhone"),
        field<&R::contactWhatsapp>("ContactWhatsapp"),
        field<&R::contactEmail>("ContactEmail"),
    };
};

template <> struct Fields<ReferralSettingModel> {
    using R = ReferralSettingModel;
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::newUserRegistrationPoint>("NewUserRegistrationPoint"),
        field<&R::invitorUserRegistrationPoint>("InvitorUserRegistrationPoint"),
        field<&R::tripJoinPoint>("TripJoinPoint"),
        field<&R::exchangePoint>("ExchangePoint"),
        field<&R::numberOfFriends>("NumberOfFriends"),
        field<&R::exchangeRate>("ExchangeRate"),
    };
};

template <> struct Fields<CarPhotoTypeModel> {
    using R = CarPhotoTypeModel;
    // Unlike most of the named records above, this one reads no NameLT.
    static constexpr Field<R> fields[] = {
        field<&R::id>("Id"),
        field<&R::name>("Name"),
    };
};

// Stands last because its lists hold the records above: a specialisation must be declared before
// the first use that would instantiate it. A new nested record type therefore goes above this one.
template <> struct Fields<MetaDataModel> {
    using R = MetaDataModel;
    // The keys mix lower-case and capital initials, as in paymentWays beside ProductionCarDates,
    // so each has to be copied exactly.
    static constexpr Field<R> fields[] = {
        field<&R::paymentWays>("paymentWays"),
        field<&R::productionCarDates>("ProductionCarDates"),
        field<&R::statuses>("statuses"),
        field<&R::countries>("countries"),
        field<&R::cities>("cities"),
        field<&R::settings>("settings"),
        field<&R::rateFactors>("rateFactors"),
        field<&R::applicationVersion>("ApplicationVersion"),
        field<&R::systemSettings>("systemSettings"),
        field<&R::cancelationReasons>("cancelationReasons"),
        field<&R::discountPrograms>("DiscountPrograms"),
        field<&R::seatCounts>("SeatCounts"),
        field<&R::prebookingTripStatus>("PrebookingTripStatus"),
        field<&R::minDistanceBetweenTwoPoints>("MinDistanceBetweenTwoPoints"),
        field<&R::whatsappNumber>("WhatsappNumber"),
        field<&R::applicationSettings>("ApplicationSettings"),
        field<&R::referralSettings>("ReferralSettings"),
        field<&R::carPhotoTypes>("CarPhotoTypes"),
        field<&R::minCount>("MinCount"),
        field<&R::shouldHideTours>("ShouldHideTours"),
        field<&R::withdrawalTypes>("WithdrawalTypes"),
        field<&R::tripTypes>("TripTypes"),
    };
};

} // namespace JsonStream

bool MetaDataModel::fromStream(JsonStreamValue& value, MetaDataModel& out)
{
    // The stream's text pool travels with the value down to the field readers. out is filled in
    // place and not cleared here, so the caller should pass a fresh model and use it only when the
    // result is true.
    return JsonStream::readRecord(value.texts, value.value, out);
}

// Reads the same model from a parsed tree, with each key named here once more instead of taken
// from the Fields list.
std::optional<MetaDataModel> MetaDataModel::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    MetaDataModel m;
    // Read in the order of the record's key list.
    m.withdrawalTypes = r.list<BaseNameModel>(QStringLiteral("WithdrawalTypes"));
    m.referralSettings = r.list<ReferralSettingModel>(QStringLiteral("ReferralSettings"));
    m.carPhotoTypes = r.list<CarPhotoTypeModel>(QStringLiteral("CarPhotoTypes"));
    m.minCount = r.integer64(QStringLiteral("MinCount"));
    m.paymentWays = r.list<PaymentWay>(QStringLiteral("paymentWays"));
    m.productionCarDates = r.list<ProductionCarDateModel>(QStringLiteral("ProductionCarDates"));
    m.whatsappNumber = r.string(QStringLiteral("WhatsappNumber"));
    m.minDistanceBetweenTwoPoints = r.number(QStringLiteral("MinDistanceBetweenTwoPoints"));
    m.statuses = r.list<Statuses>(QStringLiteral("statuses"));
    m.countries = r.list<Countries>(QStringLiteral("countries"));
    m.cities = r.list<CityModel>(QStringLiteral("cities"));
    // The key "settings" holds the pricing plans; the app's own settings come under
    // "ApplicationSettings" and the system's under "systemSettings".
    m.settings = r.list<PricingPlanModel>(QStringLiteral("settings"));
    m.rateFactors = r.list<RateFactors>(QStringLiteral("rateFactors"));
    // The one nested record that is a single object; the other nested records come as lists.
    m.applicationVersion = r.model<ApplicationVersionModel>(QStringLiteral("ApplicationVersion"));
    m.systemSettings = r.list<SystemSettings>(QStringLiteral("systemSettings"));
    m.cancelationReasons = r.list<BaseNameModel>(QStringLiteral("cancelationReasons"));
    m.discountPrograms = r.list<BaseNameModel>(QStringLiteral("DiscountPrograms"));
    m.seatCounts = r.list<BaseNameModel>(QStringLiteral("SeatCounts"));
    m.prebookingTripStatus = r.list<BaseNameModel>(QStringLiteral("PrebookingTripStatus"));
    m.applicationSettings = r.list<ApplicationSettings>(QStringLiteral("ApplicationSettings"));
    m.tripTypes = r.list<BaseNameModel>(QStringLiteral("TripTypes"));
    // A flag of the reply itself, separate from the IsShouldHideTours inside the application
    // version; neither is derived from the other here.
    m.shouldHideTours = r.boolean(QStringLiteral("ShouldHideTours"));
    // Asked once, after the last key, so a failed read drops the whole model and no half-filled
    // metadata reaches the caller.
    if (!r.ok())
        return std::nullopt;
    return m;
}

// Writes the keys that fromJson() reads, so the output can be read back by it. The order of the
// calls does not show in the result, since QJsonObject keeps its keys sorted.
QJsonObject MetaDataModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("WithdrawalTypes"), withdrawalTypes);
    w.put(QStringLiteral("ReferralSettings"), referralSettings);
    w.put(QStringLiteral("CarPhotoTypes"), carPhotoTypes);
    w.put(QStringLiteral("MinCount"), minCount);
    w.put(QStringLiteral("paymentWays"), paymentWays);
    w.put(QStringLiteral("ProductionCarDates"), productionCarDates);
    w.put(QStringLiteral("WhatsappNumber"), whatsappNumber);
    w.put(QStringLiteral("MinDistanceBetweenTwoPoints"), minDistanceBetweenTwoPoints);
    w.put(QStringLiteral("statuses"), statuses);
    w.put(QStringLiteral("countries"), countries);
    w.put(QStringLiteral("cities"), cities);
    w.put(QStringLiteral("settings"), settings);
    w.put(QStringLiteral("rateFactors"), rateFactors);
    w.put(QStringLiteral("ApplicationVersion"), applicationVersion);
    w.put(QStringLiteral("systemSettings"), systemSettings);
    w.put(QStringLiteral("cancelationReasons"), cancelationReasons);
    w.put(QStringLiteral("DiscountPrograms"), discountPrograms);
    w.put(QStringLiteral("SeatCounts"), seatCounts);
    w.put(QStringLiteral("PrebookingTripStatus"), prebookingTripStatus);
    w.put(QStringLiteral("ApplicationSettings"), applicationSettings);
    w.put(QStringLiteral("TripTypes"), tripTypes);
    w.put(QStringLiteral("ShouldHideTours"), shouldHideTours);
    return w.result();
}

// The reply carries the application settings as a list, of which the first entry counts as
// current: with two entries the second is ignored. The caller gets a copy, so changing it leaves
// the model untouched.
std::optional<ApplicationSettings> MetaDataModel::currentApplicationSettings() const
{
    // An absent list and an empty one are treated alike. The emptiness test has to come before
    // first(), which must not be called on an empty list.
    if (!applicationSettings || applicationSettings->isEmpty())
        return std::nullopt;
    return applicationSettings->first();
}
