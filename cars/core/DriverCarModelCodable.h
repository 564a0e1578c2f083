#pragma once

#include "cars/core/CarCategory.h"
#include "cars/core/CarColorModelCodable.h"
#include "cars/core/CarModelModelCodable.h"
#include "cars/core/CarTypeModelCodable.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

// A driver's car embedded in another record (a tour guide's "Car").
struct DriverCarModelCodable {
    std::optional<QString> image;
    std::optional<QString> plateNumber;
    std::optional<qint64> userId;
    std::optional<bool> verified;
    std::optional<QString> productionYear;
    std::optional<qint64> carTypeId;
    std::optional<qint64> carCategoryId;
    std::optional<QString> referenceNumber;
    std::optional<qint64> id;
    std::optional<bool> isDefault;
    std::optional<QString> vehicleSequenceNumber;
    std::optional<qint64> carColorId;
    std::optional<qint64> carModelId;
    std::optional<qint64> seatCount;
    std::optional<CarCategory> carCategory;
    std::optional<CarTypeModelCodable> carType;
    std::optional<CarModelModelCodable> carModel;
    std::optional<CarColorModelCodable> carColor;

    static std::optional<DriverCarModelCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // "model colour - plate", each piece by the layout read now, empty when missing.
    QString displayTitle() const;
    // The title's pattern and its texts (model, colour, plate), for drawing them apart.
    static QString displayTitlePattern();
    QStringList displayTitleParts() const;
    // The category's name by the layout read now; empty without a category or name.
    QString categoryName() const;
};
