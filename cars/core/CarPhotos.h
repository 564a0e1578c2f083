#pragma once

#include "cars/core/CarPhotosModel.h"
#include "net/Errors.h"
#include "net/Metas.h"

#include <QJsonValue>
#include <QVariantMap>
#include <optional>

// The older mapped envelope around one car photo. No request reads or sends it.
class CarPhotos {
public:
    std::optional<Metas> metas;
    std::optional<CarPhotosModel> model;
    std::optional<Errors> errors;

    // Never fails: a part that is missing or no object stays absent.
    static CarPhotos map(const QJsonValue& json);
    // Each part's archive under its key; an absent part is an invalid value.
    QVariantMap archive() const;
    static CarPhotos fromArchive(const QVariantMap& archive);
    // The dictionaries of the present parts.
    QVariantMap toDictionary() const;
    bool operator==(const CarPhotos&) const = default;
};
