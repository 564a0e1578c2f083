#pragma once

#include "net/ErrorModelCodable.h"
#include "net/MetaModelCodable.h"
#include "net/ModelCodec.h"

// The reply envelope around one model T: "model", "metas" and "errors", each
// optional. A present member of the wrong shape fails the whole envelope; members
// not listed are ignored.
template <Codable T> struct GenericModelCodable {
    std::optional<T> model;
    std::optional<MetaModelCodable> metas;
    std::optional<ErrorModelCodable> errors;

    static std::optional<GenericModelCodable> fromJson(const QJsonValue& value)
    {
        JsonReader r = JsonReader::of(value);
        if (!r.ok())
            return std::nullopt;
        GenericModelCodable envelope;
        const QJsonValue model = r.object().value(QStringLiteral("model"));
        if (!model.isUndefined() && !model.isNull()) {
            envelope.model = ModelCodec<T>::decode(model);
            if (!envelope.model)
                return std::nullopt;
        }
        envelope.metas = r.model<MetaModelCodable>(QStringLiteral("metas"));
        envelope.errors = r.model<ErrorModelCodable>(QStringLiteral("errors"));
        if (!r.ok())
            return std::nullopt;
        return envelope;
    }

    QJsonObject toJson() const
    {
        QJsonObject o;
        if (model)
            o.insert(QStringLiteral("model"), ModelCodec<T>::encode(*model));
        if (metas)
            o.insert(QStringLiteral("metas"), metas->toJson());
        if (errors)
            o.insert(QStringLiteral("errors"), errors->toJson());
        return o;
    }
};
