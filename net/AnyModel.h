#pragma once

#include "net/ModelCodec.h"

#include <any>
#include <functional>

// The success value of a model reply: an optional T whose type is erased for the
// callback and recovered with as<T>(). An absent model is told apart from a present
// one by hasModel(); as<T>() of another type than the one decoded gives nothing.
class AnyModel {
public:
    AnyModel() = default;

    template <Codable T> static AnyModel of(std::optional<T> model)
    {
        AnyModel any;
        any.present = model.has_value();
        if (model)
            any.encoder = [m = *model] { return ModelCodec<T>::encode(m); };
        any.value = std::move(model);
        return any;
    }

    bool hasModel() const { return present; }
    template <Codable T> bool holds() const { return value.type() == typeid(std::optional<T>); }
    template <Codable T> std::optional<T> as() const
    {
        const auto* model = std::any_cast<std::optional<T>>(&value);
        return model ? *model : std::nullopt;
    }
    // The model written back as JSON; null when absent.
    QJsonValue toJson() const { return encoder ? encoder() : QJsonValue(QJsonValue::Null); }

private:
    std::any value;
    bool present = false;
    std::function<QJsonValue()> encoder;
};
