/*
 * Reads a list envelope leniently: a member of the wrong shape leaves its field unset while the
 * others are still read.
 */
#pragma once

#include "net/GenericModel.h"

#include <QJsonArray>
#include <QList>

// The mapped envelope around a list of mapped models; list elements that are not
// objects are skipped.
template <JsonMappable T> class GenericModels {
public:
    std::optional<Metas> metas;
    std::optional<QList<T>> model;
    std::optional<Errors> errors;

    static GenericModels map(const QJsonValue& json)
    {
        const QJsonObject o = json.toObject();
        GenericModels g;
        if (o.value(QStringLiteral("metas")).isObject())
            g.metas = Metas::map(o.value(QStringLiteral("metas")));
        if (o.value(QStringLiteral("model")).isArray()) {
            QList<T> list;
            for (const QJsonValue& item : o.value(QStringLiteral("model")).toArray()) {
                // An array of object, number, object gives two records, so positions in the list
                // can differ from those in the array.
                if (item.isObject())
                    list.append(T::map(item));
            }
            // An empty array ends here too, giving a list that is set but empty, unlike a missing
            // "model".
            g.model = list;
        }
        if (o.value(QStringLiteral("errors")).isObject())
            g.errors = Errors::map(o.value(QStringLiteral("errors")));
        return g;
    }
};
