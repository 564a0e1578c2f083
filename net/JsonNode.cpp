/*
 * Gives both kinds of node the same behaviour: each method branches on fast and either asks the Qt
 * value or loads the parser element from its stored bytes. Nodes made from a fast node are fast
 * too and refer to the same document, so walking down a tree converts nothing. Conversion to Qt
 * values happens in toQt, which recurses through the whole subtree.
 */
#include "net/JsonNode.h"

#include "net/FastElement.h"
#include "net/JsonNumber.h"

QJsonValue FastElement::toQt(const simdjson::dom::element& e)
{
    using simdjson::dom::element_type;
    switch (e.type()) {
    case element_type::ARRAY: {
        QJsonArray array;
        for (const simdjson::dom::element item : simdjson::dom::array(e))
            array.append(toQt(item));
        return array;
    }
    case element_type::OBJECT: {
        // Inserting in order keeps the last of repeated keys, as QJsonDocument does.
        QJsonObject object;
        for (const simdjson::dom::key_value_pair field : simdjson::dom::object(e))
            object.insert(text(field.key), toQt(field.value));
        return object;
    }
    case element_type::INT64:
        return QJsonValue(qint64(int64_t(e)));
    case element_type::UINT64:
        // The parser uses this type for integers above the signed 64-bit range, such as
        // 9223372036854775808, which Qt can hold just as a double.
        return QJsonValue(double(uint64_t(e)));
    case element_type::DOUBLE: {
        // As QJsonDocument keeps it: a whole number within 64 bits as an integer.
        const double d = double(e);
        // So 15.000 becomes the integer 15, while 1.5 stays a double.
        if (const std::optional<qint64> whole = JsonNumber::whole(d))
            return QJsonValue(*whole);
        return QJsonValue(d);
    }
    case element_type::STRING:
        return QJsonValue(text(std::string_view(e)));
    case element_type::BOOL:
        return QJsonValue(bool(e));
    case element_type::NULL_VALUE:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

QJsonValue JsonNode::toQt() const
{
    return fast ? FastElement::toQt(FastElement::load(element)) : qt;
}

bool JsonNode::isObject() const
{
    return fast ? FastElement::load(element).is_object() : qt.isObject();
}

bool JsonNode::isNull() const
{
    return fast ? FastElement::load(element).is_null() : qt.isNull();
}

std::optional<JsonNode> JsonNode::member(const QString& key) const
{
    if (!fast) {
        if (!qt.isObject())
            return std::nullopt;
        const QJsonObject object = qt.toObject();
        const auto it = object.constFind(key);
        if (it == object.constEnd())
            return std::nullopt;
        // A member that is present but null still gives a node; callers tell it from an absent one
        // with isNull.
        return JsonNode(it.value());
    }
    const simdjson::dom::element e = FastElement::load(element);
    if (!e.is_object())
        return std::nullopt;
    const std::optional<simdjson::dom::element> found = FastElement::member(e, key);
    if (!found)
        return std::nullopt;
    JsonNode node;
    node.fast = true;
    FastElement::store(node.element, *found);
    return node;
}

bool JsonNode::forEachItem(const std::function<bool(const JsonNode&)>& visit) const
{
    if (!fast) {
        if (!qt.isArray())
            return false;
        for (const QJsonValue& item : qt.toArray()) {
            if (!visit(JsonNode(item)))
                return false;
        }
        // An empty array counts as fully visited, so it gives true where a value that is no array
        // gives false.
        return true;
    }
    const simdjson::dom::element e = FastElement::load(element);
    if (!e.is_array())
        return false;
    JsonNode node;
    node.fast = true;
    for (const simdjson::dom::element item : simdjson::dom::array(e)) {
        // One node is refilled for each item, so a visitor that wants to keep an item must copy
        // the node, not hold the reference.
        FastElement::store(node.element, item);
        if (!visit(node))
            return false;
    }
    return true;
}
