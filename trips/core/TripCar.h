#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The car of a trip as the trip record nests it under "TripCar". The English
// names' keys drop their EN ending.
struct TripCar {
    std::optional<QString> carCategoryNameEN;
    std::optional<QString> carCategoryNameLT;
    std::optional<QString> carModelNameLT;
    std::optional<QString> carModelNameEN;
    std::optional<QString> carColorNameEN;
    std::optional<QString> carColorNameLT;
    std::optional<QString> carTypeNameLT;
    std::optional<QString> carTypeNameEN;
    std::optional<qint64> carId;
    std::optional<QString> carPlateNumber;
    std::optional<QString> carCategoryImage;

    static std::optional<TripCar> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // "model colour - plate", names in the layout's language; a name missing in
    // that language stays empty (the other language is not tried).
    QString carDescription() const;
    // The description's pattern and its texts (model, colour, plate), for drawing them
    // apart.
    static QString carDescriptionPattern();
    QStringList carDescriptionParts() const;
    // Always the right-to-left names, whatever the layout.
    QVariantMap analyticsProperties() const;

    bool operator==(const TripCar&) const = default;
};
