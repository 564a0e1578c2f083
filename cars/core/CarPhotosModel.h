#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// The older mapped record of one car photo. No request reads or sends it.
class CarPhotosModel {
public:
    std::optional<QString> image;
    std::optional<qint64> numberType;
    std::optional<QString> imageName;

    // Never fails: a missing or mistyped key leaves its field absent.
    static CarPhotosModel map(const QJsonValue& json);
    // Every key is written, an absent field as an invalid value.
    QVariantMap archive() const;
    static CarPhotosModel fromArchive(const QVariantMap& archive);
    // One entry per present field.
    QVariantMap toDictionary() const;
    bool operator==(const CarPhotosModel&) const = default;
};
