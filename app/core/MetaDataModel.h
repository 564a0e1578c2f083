#pragma once

#include "net/JsonNode.h"

#include "app/core/ApplicationSettings.h"
#include "app/core/ApplicationVersionModel.h"
#include "app/core/BaseNameModel.h"
#include "app/core/CarPhotoTypeModel.h"
#include "app/core/CityModel.h"
#include "app/core/Countries.h"
#include "app/core/PaymentWay.h"
#include "app/core/PricingPlanModel.h"
#include "app/core/ProductionCarDateModel.h"
#include "app/core/RateFactors.h"
#include "app/core/ReferralSettingModel.h"
#include "app/core/Statuses.h"
#include "app/core/SystemSettings.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class JsonStreamValue;

// The server's configuration and lookup lists, fetched at every start. Every member is
// optional; a member of the wrong JSON type fails the whole record.
struct MetaDataModel {
    std::optional<QList<PaymentWay>> paymentWays;
    std::optional<QList<ProductionCarDateModel>> productionCarDates;
    std::optional<QList<Statuses>> statuses;
    std::optional<QList<Countries>> countries;
    std::optional<QList<CityModel>> cities;
    std::optional<QList<PricingPlanModel>> settings;
    std::optional<QList<RateFactors>> rateFactors;
    std::optional<ApplicationVersionModel> applicationVersion;
    std::optional<QList<SystemSettings>> systemSettings;
    std::optional<QList<BaseNameModel>> cancelationReasons;
    std::optional<QList<BaseNameModel>> discountPrograms;
    std::optional<QList<BaseNameModel>> seatCounts;
    std::optional<QList<BaseNameModel>> prebookingTripStatus;
    std::optional<double> minDistanceBetweenTwoPoints;
    std::optional<QString> whatsappNumber;
    std::optional<QList<ApplicationSettings>> applicationSettings;
    std::optional<QList<ReferralSettingModel>> referralSettings;
    std::optional<QList<CarPhotoTypeModel>> carPhotoTypes;
    std::optional<qint64> minCount;
    std::optional<bool> shouldHideTours;
    std::optional<QList<BaseNameModel>> withdrawalTypes;
    std::optional<QList<BaseNameModel>> tripTypes;

    static std::optional<MetaDataModel> fromJson(const JsonNode& value);
    // The same record read straight from a streamed reply into out, a fresh record;
    // false when the reply is to be read the document way (see StreamedEnvelope).
    static bool fromStream(JsonStreamValue& value, MetaDataModel& out);
    QJsonObject toJson() const;

    // The settings in force: the first element of applicationSettings, if any.
    std::optional<ApplicationSettings> currentApplicationSettings() const;
};
