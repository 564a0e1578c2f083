#include "app/core/MetaDataModel.h"

#include "net/JsonReader.h"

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
    m.settings = r.list<PricingPlanModel>(QStringLiteral("settings"));
    m.rateFactors = r.list<RateFactors>(QStringLiteral("rateFactors"));
    m.applicationVersion = r.model<ApplicationVersionModel>(QStringLiteral("ApplicationVersion"));
    m.systemSettings = r.list<SystemSettings>(QStringLiteral("systemSettings"));
    m.cancelationReasons = r.list<BaseNameModel>(QStringLiteral("cancelationReasons"));
    m.discountPrograms = r.list<BaseNameModel>(QStringLiteral("DiscountPrograms"));
    m.seatCounts = r.list<BaseNameModel>(QStringLiteral("SeatCounts"));
    m.prebookingTripStatus = r.list<BaseNameModel>(QStringLiteral("PrebookingTripStatus"));
    m.applicationSettings = r.list<ApplicationSettings>(QStringLiteral("ApplicationSettings"));
    m.tripTypes = r.list<BaseNameModel>(QStringLiteral("TripTypes"));
    m.shouldHideTours = r.boolean(QStringLiteral("ShouldHideTours"));
    if (!r.ok())
        return std::nullopt;
    return m;
}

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

std::optional<ApplicationSettings> MetaDataModel::currentApplicationSettings() const
{
    if (!applicationSettings || applicationSettings->isEmpty())
        return std::nullopt;
    return applicationSettings->first();
}
