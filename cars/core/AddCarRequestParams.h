#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// What the add-car form collects: the chosen ids, year and seats, the serial number,
// the seven plate parts and the ids of the four uploaded photos.
struct AddCarRequestParams {
    // The first gap of a form, with the localization key of its message.
    enum class ValidationError {
        carColorIdEmpty,
        seatCountEmpty,
        carTypeIdEmpty,
        carModelIdEmpty,
        productionYearEmpty,
        vehicleSequenceNumberEmpty,
        plateNumberEmpty,
        attach_car_paper,
        attach_car_insurance,
        attach_driving_license,
        attach_car_photo,
    };
    static QString errorDescription(ValidationError error);

    struct Validated {
        QJsonObject body; // the request body when error is absent
        std::optional<ValidationError> error;
    };

    std::optional<qint64> carColorId;
    std::optional<qint64> seatCount;
    std::optional<qint64> carTypeId;
    std::optional<qint64> carModelId;
    std::optional<QString> productionYear;
    std::optional<QString> vehicleSequenceNumber;
    std::optional<QString> plateNumber;
    bool isDefault = false;
    std::optional<QList<qint64>> carPhotoIds;
    std::optional<qint64> carLicenselId;
    std::optional<qint64> carPhotolId;
    std::optional<qint64> carPaperlId;
    std::optional<qint64> carInsuranceId;
    std::optional<QString> firstNumber;
    std::optional<QString> secondNumber;
    std::optional<QString> thirdNumber;
    std::optional<QString> fourthNumber;
    std::optional<QString> leftLetter;
    std::optional<QString> middleLetter;
    std::optional<QString> rightLetter;

    // The nine-key body of the add request, or the first gap in the form's order.
    Validated validatedParameters() const;
    // The four digits, then the left, middle and right letters, joined by ",".
    QString joinedPlate() const;

    // The record's own form: the nine keys, each optional one only when present and
    // "IsDefault" always; "IsDefault" is never read back.
    static std::optional<AddCarRequestParams> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
