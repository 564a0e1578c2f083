#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <optional>

// One message of the JSON hub protocol, as far as a client needs it.
struct HubMessage {
    enum Type {
        Invocation = 1,
        StreamItem = 2,
        Completion = 3,
        StreamInvocation = 4,
        CancelInvocation = 5,
        Ping = 6,
        Close = 7,
    };
    int type = 0;
    std::optional<QString> invocationId;
    QString target; // Invocation
    QJsonArray arguments; // Invocation
    QJsonValue result; // Completion
    std::optional<QString> error; // Completion, Close
    bool allowReconnect = false; // Close
};

// Encoding and decoding of the JSON hub protocol. Every record on the wire ends with
// the record separator 0x1E.
class HubProtocol {
public:
    static constexpr char recordSeparator = '\x1e';

    static QByteArray handshakeRequest();
    // The server's handshake reply: nullopt when accepted, else the reason.
    static std::optional<QString> handshakeError(const QByteArray& record);

    // Decodes one record (without its separator). A record that is not valid JSON, not
    // an object, has no integer "type" or misses a field its type needs gives nullopt
    // and the reason in problem.
    static std::optional<HubMessage> decode(const QByteArray& record, QString* problem = nullptr);

    static QByteArray invocation(const std::optional<QString>& invocationId, const QString& target,
        const QJsonArray& arguments);
    static QByteArray completion(const QString& invocationId, const std::optional<QString>& error);
    static QByteArray ping();
};
