/*
 * Holds the server's lookup data as one value, in which an absent member stays distinct from an
 * empty list. fromJson builds the record from a JSON value and toJson turns it back into an
 * object. AppConstants offers the shared record as appMetaData, itself optional, so a reader
 * checks first the record and then the member, as MyUtils::statusColor does.
 */
#pragma once

#include "app/ApplicationSettings.h"
#include "app/ApplicationVersionModel.h"
#include "app/BaseNameModel.h"
#include "app/CarPhotoTypeModel.h"
#include "app/CityModel.h"
#include "app/Countries.h"
#include "app/PaymentWay.h"
#include "app/PricingPlanModel.h"
#include "app/ProductionCarDateModel.h"
#include "app/RateFactors.h"
#include "app/ReferralSettingModel.h"
#include "app/Statuses.h"
#include "app/SystemSettings.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The server's configuration and lookup lists, fetched at every start. Every member is
// optional; a member of the wrong JSON type fails the whole record.
struct MetaDataModel {
    std::optional<QList<PaymentWay>> paymentWays;
    std::optional<QList<ProductionCarDateModel>> productionCarDates;
    // MyUtils::statusColor searches this list by id for the colour of a reservation status.
    std::optional<QList<Statuses>> statuses;
    std::optional<QList<Countries>> countries;
    std::optional<QList<CityModel>> cities;
    // Despite its name this list carries pricing plans; the application's own settings are in
    // applicationSettings.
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
    // Arrives as a list, of which currentApplicationSettings takes the first element, so the order
    // matters.
    std::optional<QList<ApplicationSettings>> applicationSettings;
    std::optional<QList<ReferralSettingModel>> referralSettings;
    std::optional<QList<CarPhotoTypeModel>> carPhotoTypes;
    std::optional<qint64> minCount;
    // Has three states: a plain test of the optional tells only whether the value is present, so
    // an explicit false passes it too.
    std::optional<bool> shouldHideTours;
    std::optional<QList<BaseNameModel>> withdrawalTypes;
    std::optional<QList<BaseNameModel>> tripTypes;

    // Gives nullopt rather than a partly filled record when a member has the wrong type.
    static std::optional<MetaDataModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The settings in force: the first element of applicationSettings, if any.
    std::optional<ApplicationSettings> currentApplicationSettings() const;
};
