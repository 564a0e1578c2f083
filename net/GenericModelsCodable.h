#pragma once

#include "net/GenericModelCodable.h"

// The list form of the envelope: "model" must be a JSON list of T. Failure replies
// are read in this form whatever the handler's own T is.
template <Codable T> struct GenericModelsCodable {
    std::optional<QList<T>> model;
    std::optional<MetaModelCodable> metas;
    std::optional<ErrorModelCodable> errors;

    static std::optional<GenericModelsCodable> fromJson(const QJsonValue& value)
    {
        const std::optional<GenericModelCodable<QList<T>>> envelope
            = GenericModelCodable<QList<T>>::fromJson(value);
        if (!envelope)
            return std::nullopt;
        return GenericModelsCodable { envelope->model, envelope->metas, envelope->errors };
    }

    QJsonObject toJson() const
    {
        return GenericModelCodable<QList<T>> { model, metas, errors }.toJson();
    }
};
