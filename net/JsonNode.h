#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

// One JSON value to decode a record from: either a Qt JSON value, or an element of a
// FastJsonDocument (valid while that document lives). Records whose fromJson takes a
// JsonNode decode straight from the fast parser's document; everything else still
// takes a QJsonValue, and a fast element converts to one when such a record meets it.
class JsonNode {
public:
    JsonNode(const QJsonValue& value)
        : qt(value)
    {
    }
    JsonNode(const QJsonObject& object)
        : qt(object)
    {
    }
    JsonNode(const QJsonArray& array)
        : qt(array)
    {
    }
    JsonNode(QJsonValueConstRef value)
        : qt(QJsonValue(value))
    {
    }

    bool isFast() const { return fast; }
    // The Qt value; a fast element is converted (a copy of its whole subtree).
    QJsonValue toQt() const;
    bool isObject() const;
    bool isNull() const;
    // An object's member under key, null included; the last one when the key repeats
    // (as QJsonDocument keeps it). Nothing when absent or when this is no object.
    std::optional<JsonNode> member(const QString& key) const;
    // Calls visit with each item of an array, in order, until it returns false;
    // false when this is no array or visit stopped.
    bool forEachItem(const std::function<bool(const JsonNode&)>& visit) const;

private:
    friend class JsonReader;
    friend class FastJsonDocument;
    JsonNode() = default;

    QJsonValue qt;
    // The fast parser's element, kept as bytes so that its header stays out of ours.
    alignas(std::max_align_t) std::byte element[16] {};
    bool fast = false;
};
