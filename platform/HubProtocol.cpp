/*
 * Turns hub messages into JSON records and back without keeping any state. The outgoing methods
 * build an object and pass it to record, which adds the separator, so their result is ready for a
 * transport's send. The incoming methods expect a single record with the separator already cut
 * off, as HubRecordBuffer delivers it. The server's first record belongs to handshakeError and the
 * later ones to decode, which would refuse a handshake reply because it has no type.
 */
#include "platform/HubProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
QByteArray record(const QJsonObject& object)
{
    // Compact JSON writes control characters inside strings as escapes, so the raw byte 0x1E
    // appears only at the end of the record, even when an argument contains that character.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + HubProtocol::recordSeparator;
}

// An optional string field: absent or null is nullopt, another type is a fault.
bool optionalString(const QJsonObject& o, const QString& key, std::optional<QString>& out)
{
    // out is written only for a string, so an absent key leaves the caller's nullopt in place.
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}
} // namespace

QByteArray HubProtocol::handshakeRequest()
{
    return record(QJsonObject {
        { QStringLiteral("protocol"), QStringLiteral("json") }, { QStringLiteral("version"), 1 } });
}

std::optional<QString> HubProtocol::handshakeError(const QByteArray& recordText)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(recordText, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("The handshake reply is not a JSON object.");
    // The reply {} means accepted and gives nullopt. An error that is present but not a string
    // still counts as a rejection, with a general text in place of the reason.
    const QJsonValue error = doc.object().value(QStringLiteral("error"));
    if (error.isUndefined() || error.isNull())
        return std::nullopt;
    const QString text = error.isString() ? error.toString() : QStringLiteral("unknown error");
    return QStringLiteral("The server rejected the handshake: ") + text;
}

std::optional<HubMessage> HubProtocol::decode(const QByteArray& recordText, QString* problem)
{
    // The refusals below go through here, so problem may be null and is written only on failure;
    // after a success it still holds whatever it held before.
    auto fail = [problem](const QString& why) -> std::optional<HubMessage> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(recordText, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("not JSON (") + parseError.errorString() + QStringLiteral(")"));
    if (!doc.isObject())
        return fail(QStringLiteral("not a JSON object"));
    const QJsonObject o = doc.object();
    const QJsonValue type = o.value(QStringLiteral("type"));
    // toInt gives 0 for a number that is not a whole int, so 2.5 is compared with 0 and refused,
    // while 3.0 passes as 3.
    if (!type.isDouble() || type.toDouble() != static_cast<double>(type.toInt()))
        return fail(QStringLiteral("no integer \"type\""));

    HubMessage message;
    message.type = type.toInt();
    // Read ahead of the switch because several types may carry it. An invocation may lack it; a
    // completion may not, and the switch tests for that.
    if (!optionalString(o, QStringLiteral("invocationId"), message.invocationId))
        return fail(QStringLiteral("\"invocationId\" is not a string"));

    switch (message.type) {
    case HubMessage::Invocation: {
        const QJsonValue target = o.value(QStringLiteral("target"));
        const QJsonValue arguments = o.value(QStringLiteral("arguments"));
        if (!target.isString() || target.toString().isEmpty())
            return fail(QStringLiteral("invocation without \"target\""));
        // An empty array passes, as for a target without parameters; only a missing value or
        // another type is refused.
        if (!arguments.isArray())
            return fail(QStringLiteral("invocation without \"arguments\""));
        message.target = target.toString();
        message.arguments = arguments.toArray();
        break;
    }
    case HubMessage::Completion:
        if (!message.invocationId)
            return fail(QStringLiteral("completion without \"invocationId\""));
        if (!optionalString(o, QStringLiteral("error"), message.error))
            return fail(QStringLiteral("completion \"error\" is not a string"));
        // Stays undefined when the key is absent, so a caller can tell a completion without a
        // result from one whose result is null.
        message.result = o.value(QStringLiteral("result"));
        break;
    case HubMessage::Close: {
        if (!optionalString(o, QStringLiteral("error"), message.error))
            return fail(QStringLiteral("close \"error\" is not a string"));
        const QJsonValue allow = o.value(QStringLiteral("allowReconnect"));
        if (!allow.isUndefined() && !allow.isNull() && !allow.isBool())
            return fail(QStringLiteral("\"allowReconnect\" is not a Boolean"));
        // Absent and null both give false: reconnecting needs an explicit true from the server.
        message.allowReconnect = allow.toBool(false);
        break;
    }
    default:
        // Pings, stream messages and types of later protocol versions carry nothing we read.
        break;
    }
    return message;
}

QByteArray HubProtocol::invocation(
    const std::optional<QString>& invocationId, const QString& target, const QJsonArray& arguments)
{
    QJsonObject o { { QStringLiteral("type"), HubMessage::Invocation },
        { QStringLiteral("target"), target }, { QStringLiteral("arguments"), arguments } };
    // Without an id the key is left out altogether, not sent as null; in this protocol that marks
    // a call that expects no completion.
    if (invocationId)
        o.insert(QStringLiteral("invocationId"), *invocationId);
    return record(o);
}

QByteArray HubProtocol::completion(const QString& invocationId, const std::optional<QString>& error)
{
    QJsonObject o { { QStringLiteral("type"), HubMessage::Completion },
        { QStringLiteral("invocationId"), invocationId } };
    // A completion without this key reports success. No result field is written here in either
    // case.
    if (error)
        o.insert(QStringLiteral("error"), *error);
    return record(o);
}

QByteArray HubProtocol::ping()
{
    return record(QJsonObject { { QStringLiteral("type"), HubMessage::Ping } });
}
