#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The store version block: versions per platform, forced-update flags, parcel and tours switches.
struct ApplicationVersionModel {
    std::optional<qint64> id;
    std::optional<double> versionNumberAndroid;
    std::optional<QString> versionNumberIos;
    std::optional<bool> forceUpdateAndroid;
    std::optional<bool> forceUpdateIos;
    std::optional<bool> enablePostDelivery;
    std::optional<QString> postDeliveryMessageLT;
    std::optional<QString> postDeliveryMessageEN;
    std::optional<QString> postDeliveryWhatsapp;
    std::optional<bool> shouldRedirectParcelToWhatsapp;
    std::optional<bool> isToursSectionEnabled;
    std::optional<bool> isShouldHideTours;

    static std::optional<ApplicationVersionModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The parcel message for the current layout direction; empty when that language's text is
    // absent.
    QString localizedPostDeliveryMessage() const;
    QString localizedPostDeliveryMessage(Qt::LayoutDirection direction) const;
};
