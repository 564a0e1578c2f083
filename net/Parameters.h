#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

// A route's parameter dictionary: text keys to values of any JSON kind. QVariant
// keeps integers (qint64), decimals (double) and booleans apart, which the query
// form needs.
using Parameters = QVariantMap;

// An optional-valued dictionary for mergeParameters: an entry without a value
// removes its key.
using ParameterChanges = QMap<QString, std::optional<QVariant>>;

namespace ParameterCoding {

// The JSON form of one parameter value, or nothing for a kind JSON cannot write
// (an unknown type, a NaN or infinite decimal).
std::optional<QJsonValue> toJson(const QVariant& value);
// The compact JSON object of the dictionary, or nothing when a value cannot be written.
std::optional<QByteArray> jsonBody(const Parameters& parameters);
// The same made through QJsonDocument, which jsonBody's own writing matches byte for byte.
std::optional<QByteArray> qtJsonBody(const Parameters& parameters);

} // namespace ParameterCoding

// Returns base with extra applied: extra wins on equal keys, and its entries without
// a value remove their key. An absent extra returns base unchanged.
Parameters mergeParameters(const std::optional<ParameterChanges>& extra, const Parameters& base);
