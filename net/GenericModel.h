#pragma once

#include "net/Errors.h"
#include "net/Metas.h"

#include <QJsonObject>
#include <QJsonValue>
#include <concepts>

// A mapped record: built leniently from JSON, never failing.
template <typename T>
concept JsonMappable = requires(const QJsonValue& v)
{
    {
        T::map(v)
        } -> std::same_as<T>;
};

// The mapped envelope around one mapped model: "metas", "model" and "errors", each
// absent when missing or not an object.
template <JsonMappable T> class GenericModel {
public:
    std::optional<Metas> metas;
    std::optional<T> model;
    std::optional<Errors> errors;

    static GenericModel map(const QJsonValue& json)
    {
        const QJsonObject o = json.toObject();
        GenericModel g;
        if (o.value(QStringLiteral("metas")).isObject())
            g.metas = Metas::map(o.value(QStringLiteral("metas")));
        if (o.value(QStringLiteral("model")).isObject())
            g.model = T::map(o.value(QStringLiteral("model")));
        if (o.value(QStringLiteral("errors")).isObject())
            g.errors = Errors::map(o.value(QStringLiteral("errors")));
        return g;
    }
};
